// The two loops. A bar is a chord and eight quavers of melody, where '.' lets the last note ring. Their loudness is
// that of the whole loop, which stays below the effects (see effects.mjs).

import { bass, bell, block, burst, marimba, pad, pluck } from './instruments.mjs';
import { at, mix, noise, normalise, room, wrap } from './signal.mjs';

const QUAVERS_PER_BAR = 8;

/** The bass note, then four voices that move by small steps from chord to chord. */
const CHORDS = {
  C: 'C3 G3 C4 E4 G4',
  Cmaj7: 'C3 G3 B3 E4 G4',
  Dm7: 'D3 A3 C4 F4 A4',
  Em7: 'E2 G3 B3 D4 G4',
  F: 'F2 A3 C4 F4 A4',
  Fmaj7: 'F2 A3 C4 E4 A4',
  G: 'G2 G3 B3 D4 G4',
  Gsus: 'G2 G3 C4 D4 G4',
  Am7: 'A2 A3 C4 E4 G4',
};

const HOME = {
  tempo: 100,
  swing: 0.16,
  loudness: -31,
  lead: (note) => mix([at(0, marimba(note, 0.26)), at(0, bell(note, 0.35), 0.2)]),
  figure: '. 1 2 3 . 2 1 2',
  percussion: 1,
  bars: [
    ['C', 'E5 . G5 . C6 . G5 E5'],
    ['Am7', 'A5 . . G5 E5 . . .'],
    ['F', 'F5 . A5 . C6 . A5 F5'],
    ['G', 'G5 . . E5 D5 . . .'],
    ['C', 'E5 . G5 . C6 . D6 E6'],
    ['Am7', 'C6 . . A5 E5 . G5 .'],
    ['Dm7', 'A5 . F5 . D5 . E5 F5'],
    ['G', 'G5 . . . . . . .'],
    ['F', 'A5 . . C6 . . A5 .'],
    ['G', 'B5 . . D6 . . B5 .'],
    ['Em7', 'G5 . B5 . E6 . D6 B5'],
    ['Am7', 'C6 . . . A5 . . G5'],
    ['Dm7', 'F5 . A5 . D6 . C6 A5'],
    ['G', 'B5 . G5 . D5 . E5 D5'],
    ['C', 'C5 . . E5 G5 . . .'],
    ['Gsus', '. . . . . G4 C5 D5'],
  ],
};

// Slow and sparse, to leave room for the board's sounds and for thinking.
const LEVEL = {
  tempo: 78,
  swing: 0,
  loudness: -33,
  lead: (note) => mix([at(0, bell(note, 0.6), 0.65)]),
  figure: '0 1 2 3 . 2 1 .',
  percussion: 0.4,
  bars: [
    ['Cmaj7', 'E5 . . . G5 . . .'],
    ['Fmaj7', 'A5 . . G5 E5 . . .'],
    ['Cmaj7', '. . D5 E5 G5 . E5 .'],
    ['Fmaj7', 'C5 . . . . . . .'],
    ['Am7', 'E5 . . . A5 . . .'],
    ['Em7', 'B5 . . A5 G5 . . .'],
    ['Fmaj7', '. . A5 G5 E5 . C5 .'],
    ['Gsus', 'D5 . . . . . . .'],
    ['Dm7', '. . F5 . A5 . C6 .'],
    ['Em7', 'B5 . . . G5 . . .'],
    ['Fmaj7', '. . A5 . C6 . D6 .'],
    ['Am7', 'C6 . . . A5 . . .'],
    ['Dm7', 'A5 . . F5 D5 . . .'],
    ['Em7', 'G5 . . E5 B4 . . .'],
    ['Fmaj7', 'C5 . . . E5 . . .'],
    ['G', 'D5 . . . . . . .'],
    ['Am7', '. . . . E5 . C5 .'],
    ['Fmaj7', 'A4 . . . . . . .'],
    ['Gsus', '. . . . G4 . C5 .'],
    ['G', 'D5 . . . . . . .'],
  ],
};

/** The sounding steps of a pattern, as [quaver, symbol]. */
const steps = (pattern) => [...pattern.split(' ').entries()].filter(([, symbol]) => symbol !== '.');

function arrange(song, quaver) {
  const random = noise(song.tempo);
  return song.bars.flatMap(([chord, melody], bar) => {
    const [root, ...voices] = CHORDS[chord].split(' ');
    const play = (step, signal, gain, pan) => {
      const time = (bar * QUAVERS_PER_BAR + step + (step % 2) * song.swing) * quaver;
      const touch = 1 + 0.12 * random();
      return at(time, signal, gain * touch, pan);
    };
    return [
      ...steps(melody).map(([step, note]) => play(step, song.lead(note), step % 2 ? 0.75 : 0.9, 0.15)),
      ...steps(song.figure).map(([step, voice]) => play(step, pluck(voices[voice], quaver), 0.27, -0.5)),
      ...voices.slice(0, 3).map((note, i) => play(0, pad(note, QUAVERS_PER_BAR * quaver - 0.3), 0.07, 0.7 * (i - 1))),
      play(0, bass(root, 1.4 * quaver), 0.55, 0),
      play(4, bass(root, quaver), 0.38, 0),
      ...[1, 3, 5, 7].map((step) => play(step, burst(6500, 5500, 0.09), 0.09 * song.percussion, 0.6)),
      ...[2, 6].map((step) => play(step, block('G4'), 0.13 * song.percussion, -0.2)),
    ];
  });
}

function perform(song) {
  const quaver = 30 / song.tempo;
  const parts = arrange(song, quaver);
  const channel = (side) => {
    const sound = room(mix(parts, side), { seconds: 1.9, wet: 0.5, spread: 12 * (side + 1) });
    return wrap(sound, song.bars.length * QUAVERS_PER_BAR * quaver);
  };
  return normalise([channel(-1), channel(1)], song.loudness, { whole: true });
}

/** The channels of every loop, by file name. */
export const music = () => ({ home: perform(HOME), level: perform(LEVEL) });
