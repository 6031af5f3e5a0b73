// Synthesises the game's sounds into the folder given as the only argument.

import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { effects } from './effects.mjs';
import { music } from './music.mjs';
import { RATE } from './signal.mjs';

function toPcm16(channels) {
  const pcm = Buffer.alloc(channels[0].length * channels.length * 2);
  channels.forEach((signal, channel) =>
    signal.forEach((sample, i) => pcm.writeInt16LE(Math.round(sample * 32767), 2 * (i * channels.length + channel))),
  );
  return pcm;
}

function writeAll(folder, sounds) {
  mkdirSync(folder, { recursive: true });
  for (const [name, channels] of Object.entries(sounds)) {
    const format = ['--raw', `--raw-chan=${channels.length}`, `--raw-rate=${RATE}`];
    // The stream's serial number is random unless given, which would change every file on every run.
    const output = ['--quality=5', '--serial=1', `--output=${join(folder, name)}.ogg`];
    execFileSync('oggenc', ['--quiet', ...format, ...output, '-'], { input: toPcm16(channels) });
  }
  console.log(`${folder}: ${Object.keys(sounds).length} files`);
}

if (process.argv.length !== 3) {
  console.error('Usage: node main.mjs AUDIO_FOLDER');
  process.exit(2);
}
writeAll(join(process.argv[2], 'Sfx'), effects());
writeAll(join(process.argv[2], 'Music'), music());
