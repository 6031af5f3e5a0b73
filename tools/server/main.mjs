// The development server: what the game's hosts answer, on one loopback port. docs/server.md describes it.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { parse } from 'yaml';

import { Accounts } from './accounts.mjs';
import { analyticsRoutes } from './analytics.mjs';
import { answerCommands } from './control.mjs';
import { Gateway } from './gateway.mjs';
import { Levels } from './levels.mjs';
import { Link } from './link.mjs';
import { translatorRoutes } from './translator.mjs';
import { Web } from './web.mjs';

const USAGE = `Usage: scripts/server [OPTION...]
  --port PORT         the port on 127.0.0.1, 11116 by default; 0 picks a free one
  --config FILE       the remote configuration, tools/server/config.json by default
  --accounts FILE     where accounts are kept, tools/server/data/accounts.json by default
  --levels FOLDER     level files to hand out
  --settings FILE     the game's settings, for the purchase key; assets/settings.yaml by default
  --ping-interval MS  how often the transport pings, 25000 by default
  --control           take commands from standard input, and stop when it ends`;

const beside = (name) => fileURLToPath(new URL(name, import.meta.url));

function readOptions() {
  const { values } = parseArgs({
    options: {
      port: { type: 'string', default: '11116' },
      config: { type: 'string', default: beside('config.json') },
      accounts: { type: 'string', default: beside('data/accounts.json') },
      levels: { type: 'string' },
      settings: { type: 'string', default: beside('../../assets/settings.yaml') },
      'ping-interval': { type: 'string', default: '25000' },
      control: { type: 'boolean' },
      help: { type: 'boolean' },
    },
  });
  if (!/^\d+$/.test(values.port) || Number(values.port) > 65535) throw new Error('--port must be from 0 to 65535');
  return { ...values, port: Number(values.port) };
}

async function main() {
  const options = readOptions();
  if (options.help) return console.log(USAGE);

  // Under control, standard output carries the answers and nothing else.
  const log = options.control ? () => {} : console.log;
  const gateway = new Gateway(options.config);
  const web = new Web({
    ...gateway.routes,
    ...analyticsRoutes(log),
    ...translatorRoutes,
    'GET /probe': () => 'OK',
    'GET /avatar.png': () => readFileSync(beside('avatar.png')),
  });
  const world = {
    accounts: new Accounts(options.accounts),
    levels: new Levels(options.levels),
    purchaseKey: parse(readFileSync(options.settings, 'utf8')).store?.key_sha256,
    log,
  };
  const link = new Link(web.server, world, Number(options['ping-interval']));

  console.log(`Listening on ${await web.listen(options.port)}`);
  if (options.control) {
    await answerCommands({ ...web.commands, ...gateway.commands, ...link.commands });
    process.exit(0);
  }
}

main().catch((error) => {
  console.error(`error: ${error.message}`);
  process.exit(1);
});
