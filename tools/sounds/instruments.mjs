// The voices that effects and music are played on. Pitches are note names such as 'C5' or 'F#4'.

import { TAU, RATE, bandPass, noise, render, strike } from './signal.mjs';

const SEMITONES_FROM_A = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 };
const HIGHEST_PARTIAL = 12000;

function hertz(note) {
  const [, letter, sharp, octave] = /^([A-G])(#?)(\d)$/.exec(note);
  return 440 * 2 ** ((SEMITONES_FROM_A[letter] + sharp.length) / 12 + Number(octave) - 4);
}

/** A struck body, described by its partials as [frequency ratio, level, share of the decay time]. */
function struck(partials, attack, usualDecay) {
  return (note, decay = usualDecay) => {
    const pitch = hertz(note);
    const audible = partials.filter(([ratio]) => ratio * pitch < HIGHEST_PARTIAL);
    return render(decay * 6, (time) => {
      let sum = 0;
      for (const [ratio, level, share] of audible) {
        sum += level * Math.sin(TAU * pitch * ratio * time) * strike(time, attack, decay * share);
      }
      return sum;
    });
  };
}

export const marimba = struck([[1, 1, 1], [4, 0.3, 0.22], [9.9, 0.07, 0.07]], 0.002, 0.16);
export const bell = struck([[1, 1, 1], [2, 0.3, 0.6], [3, 0.1, 0.4], [5.4, 0.06, 0.15]], 0.002, 0.25);
export const pluck = struck([[1, 1, 1], [2, 0.5, 0.6], [3, 0.25, 0.4], [4, 0.12, 0.25], [5, 0.06, 0.2]], 0.004, 0.25);
// A wooden block's overtones are out of tune with any key; these are a twelfth and two octaves above, and so in key.
export const block = struck([[1, 1, 1], [3, 0.4, 0.5], [4, 0.18, 0.3]], 0.001, 0.018);
export const metal = struck([[1, 1, 1], [1.51, 0.5, 0.8], [2.76, 0.5, 0.5], [4.07, 0.2, 0.3]], 0.001, 0.05);
export const bass = struck([[1, 1, 1], [2, 0.5, 0.7], [3, 0.2, 0.45], [4, 0.06, 0.3]], 0.012, 0.4);

/**
 * A sine that slides between two notes as it dies: a bubble when it rises, a thud when it falls. It arrives while it
 * is still loud, so that what rings is the second note and not one between the two.
 */
export function glide(from, to, seconds) {
  const [start, end] = [hertz(from), hertz(to)];
  let phase = 0;
  return render(seconds, (time) => {
    phase += (TAU * (end + (start - end) * Math.exp((-16 * time) / seconds))) / RATE;
    return (Math.sin(phase) + 0.15 * Math.sin(2 * phase)) * strike(time, 0.003, seconds / 4);
  });
}

/** A held note with a slight vibrato, which swells for `attack` seconds and rings on for `release`. */
function held(harmonics, attack, release, vibrato) {
  return (note, seconds) => {
    const pitch = hertz(note);
    return render(seconds + release, (time) => {
      const phase = TAU * pitch * time + vibrato * Math.min(1, time * 2) * Math.sin(TAU * 5 * time);
      const envelope = Math.min(1, time / attack, (seconds + release - time) / release) ** 2;
      return envelope * harmonics.reduce((sum, level, i) => sum + level * Math.sin(phase * (i + 1)), 0);
    });
  };
}

export const pad = held([1, 0.25, 0.1], 0.6, 0.9, 0.1);
export const horn = held([1, 0.6, 0.35, 0.18, 0.08, 0.03], 0.025, 0.14, 0.4);

function filteredNoise(from, to, seconds, envelope) {
  const source = noise(from + to);
  const filter = bandPass(1.8);
  const smoother = bandPass(0.7);
  return render(seconds, (time) => {
    const centre = from * (to / from) ** (time / seconds);
    const evenLoudness = Math.sqrt(RATE / 3 / centre);
    return smoother(filter(source(), centre), centre) * evenLoudness * envelope(time);
  });
}

/** Air that swells and fades while its colour moves between two frequencies. */
export const air = (from, to, seconds) =>
  filteredNoise(from, to, seconds, (time) => Math.sin((Math.PI * time) / seconds) ** 2);

/** A burst of noise: a crack, a puff or a shaker, by its frequencies. */
export const burst = (from, to, seconds) =>
  filteredNoise(from, to, seconds, (time) => strike(time, 0.002, seconds / 5));
