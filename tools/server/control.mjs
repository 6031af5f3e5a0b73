import { createInterface } from 'node:readline';

/**
 * Runs one command for each line of standard input, `{"command": NAME, ...}`, until it ends. Each is answered on
 * standard output with `{"ok": true, "result": ...}` or `{"ok": false, "error": ...}`.
 */
export async function answerCommands(commands) {
  for await (const line of createInterface({ input: process.stdin })) {
    try {
      const { command, ...parameters } = JSON.parse(line);
      if (!Object.hasOwn(commands, command)) throw new Error(`unknown command "${command}"`);
      console.log(JSON.stringify({ ok: true, result: (await commands[command](parameters)) ?? null }));
    } catch (error) {
      console.log(JSON.stringify({ ok: false, error: error.message }));
    }
  }
}
