// The development server: what the game's hosts answer, on one loopback port. README.md describes it.
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { analyticsRoutes } from './analytics.mjs';
import { answerCommands } from './control.mjs';
import { Gateway } from './gateway.mjs';
import { Web } from './web.mjs';

const USAGE = `Usage: scripts/server [--port PORT] [--config FILE] [--control]
  --port PORT    the port on 127.0.0.1, 11116 by default; 0 picks a free one
  --config FILE  the remote configuration, tools/server/config.json by default
  --control      take commands from standard input, and stop when it ends`;

function readOptions() {
  const { values } = parseArgs({
    options: {
      port: { type: 'string', default: '11116' },
      config: { type: 'string', default: fileURLToPath(new URL('config.json', import.meta.url)) },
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
  const web = new Web({ ...gateway.routes, ...analyticsRoutes(log), 'GET /probe': () => 'OK' });

  console.log(`Listening on ${await web.listen(options.port)}`);
  if (options.control) {
    await answerCommands({ ...web.commands, ...gateway.commands });
    process.exit(0);
  }
}

main().catch((error) => {
  console.error(`error: ${error.message}`);
  process.exit(1);
});
