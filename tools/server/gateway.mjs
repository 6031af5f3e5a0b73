import { readFile } from 'node:fs/promises';

import { parseJson, Refusal } from './web.mjs';

const PATH = '/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters';

/** The configuration gateway. It reads its file for every request, so an edit shows at the game's next start. */
export class Gateway {
  #file;
  #replacement;

  routes = { [`POST ${PATH}`]: (request) => this.#answer(request) };

  commands = {
    configure: ({ reply }) => {
      this.#replacement = reply;
    },
  };

  constructor(file) {
    this.#file = file;
  }

  async #answer({ headers, body }) {
    if (!headers['game-id']) throw new Refusal(400, 'The header Game-Id is missing.');
    parseJson(body);
    return this.#replacement ?? JSON.parse(await readFile(this.#file, 'utf8'));
  }
}
