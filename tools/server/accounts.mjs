import { createHash, randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

const FIRST_CODE = 100001;

const digest = (token) => createHash('sha256').update(token).digest('hex');

/** The accounts, `{code, tokenDigests, bindings, record}`, kept in one JSON file. Tokens are stored only as digests. */
export class Accounts {
  #file;
  #all = [];

  /** Without a file they last as long as the process. */
  constructor(file) {
    this.#file = file;
    if (file && existsSync(file)) this.#all = JSON.parse(readFileSync(file, 'utf8'));
  }

  get all() {
    return this.#all;
  }

  create() {
    const account = { code: FIRST_CODE + this.#all.length, tokenDigests: [], bindings: [], record: null };
    this.#all.push(account);
    return account;
  }

  /** Each device of an account has a token of its own. */
  issueToken(account) {
    const token = randomBytes(24).toString('hex');
    account.tokenDigests.push(digest(token));
    this.#save();
    return token;
  }

  authenticate(code, token) {
    return this.#all.find((account) => account.code === code && account.tokenDigests.includes(digest(String(token))));
  }

  boundTo(binding) {
    return this.#all.find((account) => account.bindings.includes(binding));
  }

  bind(account, binding) {
    if (!account.bindings.includes(binding)) account.bindings.push(binding);
    this.#save();
  }

  /** Keeps the record unless a later one is already here. */
  store(account, record) {
    if (account.record && record.sequence < account.record.sequence) return;
    account.record = { ...record, userInfo: { ...record.userInfo, token: '' } };
    this.#save();
  }

  /** The record as a device that holds `token` should have it. */
  recordFor(account, token) {
    return { ...account.record, userInfo: { ...account.record.userInfo, code: account.code, token } };
  }

  #save() {
    if (!this.#file) return;
    mkdirSync(dirname(this.#file), { recursive: true, mode: 0o700 });
    writeFileSync(`${this.#file}.new`, JSON.stringify(this.#all, null, 2), { mode: 0o600 });
    renameSync(`${this.#file}.new`, this.#file);
  }
}
