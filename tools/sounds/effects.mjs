// Every sound effect, in C major. What is heard most often is the shortest and the quietest.

import { air, bass, bell, block, burst, glide, horn, marimba, metal, pluck } from './instruments.mjs';
import { at, delay, mix, normalise, room, trim } from './signal.mjs';

// How loud each kind of effect is, in dB of weighted power (see `loudness`). The game plays effects and music at the
// same volume, and the music is quieter than all but the smallest ticks.
const TICK = -30;
const LIGHT = -26;
const EVENT = -23;
const BIG = -20;
const FANFARE = -18;
// Arriving coins and stars are played at double volume, many in a row.
const SHOWER = TICK - 6;

const DRY = { seconds: 0.15, wet: 0.1 };
const ROOM = { seconds: 0.5, wet: 0.3 };
const HALL = { seconds: 1.1, wet: 0.4 };

/** Notes one after another, `step` seconds apart (together when it is 0); each is `fade` times as loud as the last. */
function run(voice, notes, step, { length, fade = 1 } = {}) {
  return mix(notes.split(' ').map((note, i) => at(i * step, voice(note, length), fade ** i)));
}

/** An effect at a loudness; a layer is a placed signal, or a bare one that starts at once. */
function effect(level, space, ...layers) {
  const parts = layers.map((layer) => (layer instanceof Float32Array ? at(0, layer) : layer));
  return normalise([delay(trim(room(mix(parts), space)), 0.004)], level);
}

const sparkle = () => run(bell, 'C7 G6 E7 A6 D7 G7', 0.055, { length: 0.08, fade: 0.8 });
const clinks = () => run(metal, 'E6 A6 G6 C7 A6 E7', 0.045, { fade: 0.85 });

const interfaceSounds = () => ({
  click: effect(LIGHT, DRY, glide('C5', 'G5', 0.07), at(0, block('G5'), 0.5)),
  popup_open: effect(LIGHT, ROOM,
    glide('G4', 'E5', 0.14),
    at(0.06, marimba('G5', 0.07), 0.7),
    at(0, air(600, 2400, 0.16), 0.2),
  ),
  popup_close: effect(LIGHT, ROOM,
    glide('G5', 'C5', 0.12),
    at(0.05, marimba('G4', 0.05), 0.6),
    at(0, air(2000, 500, 0.14), 0.2),
  ),
  tab: effect(LIGHT, DRY, marimba('E5', 0.045), at(0, air(900, 2200, 0.13), 0.25)),
  toggle: effect(LIGHT, DRY, run(block, 'E5 A5', 0.05)),
  denied: effect(EVENT, DRY, run(pluck, 'E4 C4', 0.1, { length: 0.045 })),
  whoosh: effect(LIGHT, ROOM, air(400, 2600, 0.32)),
  notice: effect(EVENT, ROOM, run(bell, 'G5 D6', 0.11, { length: 0.14 })),
  tick: effect(TICK, DRY, block('C6', 0.012)),
  hint: effect(LIGHT, ROOM, run(marimba, 'E5 G5', 0.08, { length: 0.1 }), at(0.08, bell('C6', 0.12), 0.3)),
});

const boardSounds = () => ({
  pickup: effect(LIGHT, DRY, glide('G4', 'G5', 0.1), at(0, block('C6'), 0.15)),
  drop: effect(LIGHT, DRY, glide('G4', 'C4', 0.11), at(0, block('C5'), 0.7), at(0.03, block('G5'), 0.2)),
  deal: effect(LIGHT, ROOM,
    at(0, air(700, 2400, 0.24), 0.3),
    at(0.05, run(marimba, 'C5 E5 G5', 0.07, { length: 0.05 })),
  ),
  return: effect(LIGHT, DRY, glide('E5', 'G4', 0.15), at(0.09, block('G4'), 0.4)),
  flip: effect(TICK, DRY,
    block('G5', 0.012),
    at(0, glide('C5', 'G5', 0.05), 0.6),
    at(0, burst(2500, 1800, 0.025), 0.3),
  ),
  clear: effect(BIG, ROOM,
    glide('C4', 'C5', 0.12),
    at(0.02, run(marimba, 'C5 E5 G5 C6 E6', 0.045, { length: 0.09 }), 0.8),
    at(0.22, bell('G6', 0.14), 0.45),
  ),
  pop: effect(TICK, DRY, glide('E5', 'C6', 0.07)),
  unlock: effect(EVENT, ROOM,
    run(block, 'A5 E5', 0.05),
    at(0.05, metal('A5'), 0.4),
    at(0.13, run(bell, 'G5 C6 E6', 0.06, { length: 0.14 }), 0.6),
  ),
  glass: effect(EVENT, ROOM,
    burst(5000, 3000, 0.12),
    at(0, run(metal, 'E7 C7 G7 D7 A7 E7 G7', 0.032, { fade: 0.8 }), 0.6),
  ),
  wood: effect(EVENT, DRY, run(block, 'G4 D4 A4 E4', 0.045, { length: 0.028, fade: 0.65 }), burst(1800, 600, 0.13)),
  chain: effect(EVENT, ROOM,
    run(metal, 'A5 E6 C6 G6 D6 A6', 0.04, { length: 0.035, fade: 0.82 }),
    at(0, burst(3200, 2200, 0.07), 0.7),
  ),
  roof: effect(EVENT, ROOM,
    run(block, 'D5 A5 E5 C6 G5 D5', 0.038, { fade: 0.78 }),
    at(0, burst(1200, 400, 0.25), 0.7),
    at(0, glide('E4', 'A3', 0.12), 0.6),
  ),
  gem: effect(EVENT, HALL, run(bell, 'E6 A6 E7', 0.055, { length: 0.12, fade: 0.8 })),
  portal: effect(BIG, HALL,
    glide('C4', 'C6', 0.55),
    at(0, air(300, 3000, 0.45), 0.5),
    at(0.12, run(bell, 'D5 A5 D6 A6', 0.07, { length: 0.09 }), 0.3),
  ),
});

const powerUpSounds = () => ({
  hammer_swing: effect(LIGHT, DRY, air(300, 1700, 0.22)),
  hammer_hit: effect(BIG, ROOM,
    glide('G4', 'G2', 0.24),
    at(0, block('C4', 0.04), 0.8),
    burst(2200, 400, 0.18),
    at(0.07, run(block, 'G5 C6 E5 A5', 0.045, { fade: 0.7 }), 0.3),
  ),
  swap: effect(EVENT, ROOM,
    glide('C5', 'G5', 0.2),
    at(0.14, glide('C6', 'E5', 0.22)),
    at(0, air(600, 2200, 0.34), 0.35),
  ),
  refresh: effect(EVENT, ROOM,
    run(pluck, 'G4 A4 C5 D5 E5 G5 A5 C6', 0.035, { length: 0.08 }),
    at(0, air(500, 3200, 0.36), 0.5),
  ),
  bomb: effect(BIG, HALL, glide('C4', 'C2', 0.55), at(0, burst(900, 90, 0.8), 1.3), at(0, burst(2500, 700, 0.12), 0.5)),
  power_up: effect(EVENT, ROOM, run(pluck, 'C5 G5 C6', 0.06, { length: 0.12 }), at(0.15, sparkle(), 0.25)),
});

function fanfare() {
  const chord = (time, notes, length) => at(time, run(horn, notes, 0, { length }), 0.3);
  return [
    at(0, run(horn, 'G4 C5 E5', 0.11, { length: 0.05 }), 0.6),
    chord(0.33, 'C5 E5 G5', 0.2),
    chord(0.66, 'C5 F5 A5', 0.08),
    chord(0.88, 'D5 G5 B5', 0.08),
    chord(1.1, 'C5 E5 G5 C6', 0.65),
    ...[[0.33, 'C3'], [0.66, 'F3'], [0.88, 'G3'], [1.1, 'C3']].map(([time, note]) => at(time, bass(note, 0.2), 0.5)),
    at(1.1, run(bell, 'C6 E6 G6 C7', 0.07), 0.3),
    at(1.45, sparkle(), 0.2),
  ];
}

const levelSounds = () => ({
  goal_tick: effect(TICK, DRY, marimba('C6', 0.045)),
  goal_done: effect(EVENT, HALL, run(bell, 'G5 C6 E6 G6', 0.07, { length: 0.16 }), at(0, marimba('C5'), 0.6)),
  level_start: effect(EVENT, HALL,
    run(marimba, 'G4 C5 E5', 0.1),
    at(0.3, run(bell, 'G5 C6', 0), 0.6),
    at(0, air(400, 2400, 0.35), 0.2),
  ),
  win: effect(FANFARE, HALL, ...fanfare()),
  lose: effect(BIG, HALL,
    run(marimba, 'E5 D5 B4', 0.2),
    at(0.62, run(pluck, 'A3 E4 A4 C5', 0.025, { length: 0.35 }), 0.5),
  ),
  revive: effect(BIG, HALL,
    run(pluck, 'A3 C4 F4 A4 C5 G5 C6', 0.06),
    at(0.4, run(bell, 'E6 G6', 0.08), 0.8),
    at(0, air(300, 3000, 0.6), 0.4),
  ),
  firework: effect(EVENT, HALL,
    glide('G4', 'C3', 0.18),
    burst(1500, 300, 0.3),
    at(0.13, run(block, 'E7 A6 G7 C7 D7 A7 C7 G7', 0.047, { length: 0.005, fade: 0.85 }), 0.4),
  ),
});

const rewardSounds = () => ({
  coin: effect(SHOWER, DRY, run(bell, 'G6 C7', 0.045, { length: 0.045 })),
  star: effect(SHOWER, ROOM, run(bell, 'C6 G6 D7', 0.035, { length: 0.08 })),
  reward: effect(BIG, HALL,
    run(marimba, 'C5 E5 G5 C6', 0.075),
    at(0.3, run(bell, 'C6 E6 G6', 0.01), 0.45),
    at(0.38, sparkle(), 0.3),
  ),
  chest: effect(BIG, HALL,
    run(block, 'C4 G4', 0.08, { length: 0.03 }),
    at(0.1, air(400, 3000, 0.4), 0.3),
    at(0.18, run(pluck, 'F4 A4 C5 F5 G5 C6 E6', 0.05), 0.5),
    at(0.5, sparkle(), 0.3),
  ),
  heart: effect(EVENT, ROOM, glide('C4', 'C5', 0.12), at(0.1, run(marimba, 'E5 A5', 0.08))),
  wheel_tick: effect(TICK, DRY, block('E6', 0.008), at(0, block('E5', 0.01), 0.6)),
  wheel_win: effect(FANFARE, HALL,
    run(marimba, 'G5 C6 G5 C6 G5 C6 E6', 0.065),
    at(0.46, run(horn, 'C5 E5 G5 C6', 0, { length: 0.35 }), 0.3),
    at(0.5, sparkle(), 0.35),
  ),
  purchase: effect(BIG, HALL,
    run(block, 'C5 G5', 0.06),
    at(0.12, run(bell, 'C6 E6 G6 C7', 0.02), 0.5),
    at(0.25, clinks(), 0.3),
  ),
  piggy: effect(EVENT, ROOM, clinks(), at(0.22, glide('C4', 'G4', 0.16), 1.2)),
});

/** The channels of every effect, by file name. */
export const effects = () => ({
  ...interfaceSounds(),
  ...boardSounds(),
  ...powerUpSounds(),
  ...levelSounds(),
  ...rewardSounds(),
});
