import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const BUILT_IN_VERSION = 20;

function readLevels(folder) {
  return readdirSync(folder)
    .sort()
    .flatMap((name) => {
      const number = /^level (\d+)\.txt$/.exec(name)?.[1];
      return number ? [{ level: Number(number), levelData: readFileSync(join(folder, name), 'utf8').trim() }] : [];
    });
}

/**
 * Level files from a folder, read for every request: "level N.txt" for everybody, with their generation in "version",
 * and "ab/VALUE/level N.txt" for one A-B group.
 */
export class Levels {
  #folder;

  constructor(folder) {
    this.#folder = folder;
  }

  /** The answer to "cs_check_levels"; null when the client has it all. */
  update({ last_version: held, max_level_get_from_server: filesHeld }) {
    if (!this.#folder) return null;
    const versionFile = join(this.#folder, 'version');
    const version = existsSync(versionFile) ? Number(readFileSync(versionFile, 'utf8')) : BUILT_IN_VERSION + 1;
    const levels = readLevels(this.#folder);
    const isBehind = held < version || (held === version && filesHeld < levels.length);
    return isBehind ? { last_version: version, levels_data: levels } : null;
  }

  /** The answer to "cs_check_ab_levels"; null when the client has it all. */
  abUpdate({ ab_levels_value: value, md5_text_levels: held }) {
    const root = this.#folder && join(this.#folder, 'ab');
    if (!root || !existsSync(root) || !readdirSync(root).includes(value)) return null;
    const levels = readLevels(join(root, value));
    const digest = createHash('md5').update(JSON.stringify([value, levels])).digest('hex');
    if (digest === held) return null;
    return { md5_text_levels: digest, ab_levels_value: value, delete_all_old_txts: true, levels_data: levels };
  }
}
