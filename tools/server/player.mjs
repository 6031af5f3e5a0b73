import { createHash } from 'node:crypto';

import { translate } from './translator.mjs';

const NEW_SESSION = 0;
const LOGIN = { accepted: 0, refused: 1 };
const UPDATE = { upToDate: 0, recordWanted: 1 };

/** The server's side of one connected game. `world` is `{accounts, levels, purchaseKey, log}`. */
export class Player {
  #socket;
  #world;
  #account = null;

  #beforeLogin = {
    v_cs_init_session: () => this.send('v_sc_init_session', { state: NEW_SESSION }),
    v_ping: () => this.send('v_pong'),
    cs_login: (message) => this.#logIn(message),
  };

  #afterLogin = {
    cs_update_data: ({ clientData }) => this.#store(clientData),
    cs_bind_data: (message) => this.#bind(message),
    cs_check_levels: (message) => this.#offer('sc_update_levels', this.#world.levels.update(message)),
    cs_check_ab_levels: (message) => this.#offer('sc_update_ab_levels', this.#world.levels.abUpdate(message)),
    cs_translate_req: (message) => this.#translate(message),
    cs_buy_inapp: (message) => this.#confirmPurchase(message),
  };

  constructor(socket, world) {
    this.#socket = socket;
    this.#world = world;
  }

  send(event, fields = {}) {
    this.#socket.emit(event, { _id: null, ts: Date.now(), r: 0, ...fields });
  }

  handle(event, message) {
    const handlers = { ...this.#beforeLogin, ...(this.#account && this.#afterLogin) };
    if (Object.hasOwn(handlers, event)) handlers[event](message);
    if (message.r > 0) this.send('cs_sc_response', { _id: message._id, success: true, code: '', message: '' });
  }

  #offer(event, fields) {
    if (fields) this.send(event, fields);
  }

  #logIn({ code, token, sequence }) {
    const { accounts, log } = this.#world;
    if (code === 0) {
      this.#account = accounts.create();
      log(`account ${this.#account.code}: created`);
      const fields = { code: this.#account.code, token: accounts.issueToken(this.#account), countryCode: 'US' };
      return this.send('sc_new_account', fields);
    }

    this.#account = accounts.authenticate(code, token);
    if (!this.#account) {
      return this.send('sc_login', { login_status: LOGIN.refused, error_message: 'Unknown account or token.' });
    }
    log(`account ${code}: logged in`);
    const held = this.#account.record?.sequence ?? -1;
    const update = sequence > held ? UPDATE.recordWanted : UPDATE.upToDate;
    this.send('sc_login', { login_status: LOGIN.accepted, update_status: update, error_message: '' });
    if (sequence < held) this.send('sc_update_all_data', { clientData: accounts.recordFor(this.#account, token) });
  }

  #store(record) {
    if (Number.isInteger(record?.sequence) && record.gameData) this.#world.accounts.store(this.#account, record);
  }

  #bind({ bind_type, bind_id, bind_data }) {
    const { accounts } = this.#world;
    const binding = `${bind_type}:${bind_id}`;
    const owner = accounts.boundTo(binding);
    if (owner?.record && owner !== this.#account) {
      return this.send('sc_bind_data_update', { clientData: accounts.recordFor(owner, accounts.issueToken(owner)) });
    }
    accounts.bind(this.#account, binding);
    this.send('sc_bind_data_rsp', { bind_type, bind_id, bind_data, bind_status: owner ? 'BOUND' : 'FIRST_TIME' });
  }

  #translate({ request_uuid, text, source_language, target_language }) {
    const texts = { text_original: text, text_translated: translate(text, target_language) };
    this.send('sc_translate_rsp', { request_uuid, ...texts, source_language, target_language });
  }

  #confirmPurchase({ productId, purchaseToken, encryptedData, where }) {
    const expected = createHash('sha256').update(`${productId}${purchaseToken}${this.#world.purchaseKey}`).digest('hex');
    if (encryptedData !== expected) return this.#world.log(`account ${this.#account.code}: a purchase has a bad digest`);
    this.send('sc_buy_success', { productId, where });
  }
}
