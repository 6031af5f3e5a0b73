// Mono signals as Float32Array, and the operations that shape and combine them.

export const RATE = 44100;
export const TAU = 2 * Math.PI;

export const frames = (seconds) => Math.round(seconds * RATE);
export const decibels = (level) => 10 ** (level / 20);

/** Samples `wave(time)` for `seconds`, easing out over the last milliseconds so that no voice ends on a click. */
export function render(seconds, wave) {
  const length = frames(seconds);
  const fade = frames(0.008);
  const signal = new Float32Array(length);
  for (let i = 0; i < length; i++) signal[i] = wave(i / RATE) * Math.min(1, (length - 1 - i) / fade);
  return signal;
}

/** The envelope of something struck: a short rise, then an exponential fall. */
export const strike = (time, attack, decay) => Math.min(1, time / attack) * Math.exp(-time / decay);

/** White noise from a seed, so that every run writes the same files. */
export function noise(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1);
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return state / 2 ** 31;
  };
}

/** A state-variable band-pass filter whose centre may move from sample to sample. */
export function bandPass(resonance) {
  let band = 0;
  let low = 0;
  return (input, centre) => {
    const g = Math.tan((Math.PI * centre) / RATE);
    const output = (band + g * (input - low)) / (1 + g * (g + 1 / resonance));
    low += 2 * g * output;
    band = 2 * output - band;
    return output / resonance;
  };
}

/** A signal placed in a mix: when it starts, how loud it is, and where it stands from left (-1) to right (1). */
export const at = (time, signal, gain = 1, pan = 0) => ({ time, signal, gain, pan });

/** Sums placed signals. `side` is -1 or 1 for one channel of a stereo pair. */
export function mix(parts, side = 0) {
  const sum = new Float32Array(Math.max(...parts.map(({ time, signal }) => frames(time) + signal.length)));
  for (const { time, signal, gain, pan } of parts) {
    const start = frames(time);
    const level = gain * Math.sqrt(1 + pan * side);
    for (let i = 0; i < signal.length; i++) sum[start + i] += signal[i] * level;
  }
  return sum;
}

const COMB_DELAYS = [1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617];
const DIFFUSER_DELAYS = [556, 441, 341, 225];
const DAMPING = 0.4;

/** Adds a room whose echoes fall by 60 dB in `seconds`. Different `spread`s give the two sides of a stereo room. */
export function room(dry, { seconds, wet, spread = 0 }) {
  const echoes = new Float32Array(dry.length + frames(seconds));
  for (const delay of COMB_DELAYS) {
    const line = new Float32Array(delay + spread);
    const feedback = decibels((-60 * line.length) / frames(seconds));
    let damped = 0;
    for (let i = 0; i < echoes.length; i++) {
      const slot = i % line.length;
      echoes[i] += line[slot] / COMB_DELAYS.length;
      damped += (line[slot] - damped) * (1 - DAMPING);
      line[slot] = (i < dry.length ? dry[i] : 0) + damped * feedback;
    }
  }
  for (const delay of DIFFUSER_DELAYS) {
    const line = new Float32Array(delay + spread);
    for (let i = 0; i < echoes.length; i++) {
      const slot = i % line.length;
      const fed = echoes[i] + line[slot] / 2;
      echoes[i] = line[slot] - fed / 2;
      line[slot] = fed;
    }
  }
  return mix([at(0, dry), at(0, echoes, wet)]);
}

/** Folds whatever rings past `seconds` back onto the start, which makes a loop without a seam. */
export function wrap(signal, seconds) {
  const loop = new Float32Array(frames(seconds));
  signal.forEach((sample, i) => (loop[i % loop.length] += sample));
  return loop;
}

const peakOf = (signal) => signal.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** Cuts off the inaudible end of a signal. */
export function trim(signal) {
  const floor = peakOf(signal) * decibels(-50);
  const length = signal.findLastIndex((sample) => Math.abs(sample) > floor) + 1;
  return render(length / RATE, (time) => signal[frames(time)]);
}

/** Puts `seconds` of silence before a signal, so that the encoder's ringing before its first sound stays inaudible. */
export function delay(signal, seconds) {
  const delayed = new Float32Array(frames(seconds) + signal.length);
  delayed.set(signal, frames(seconds));
  return delayed;
}

/** A filter of two poles and two zeros, from its coefficients. */
function biquad([b0, b1, b2], [a0, a1, a2]) {
  let [x1, x2, y1, y2] = [0, 0, 0, 0];
  return (x) => {
    const y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    [x2, x1, y2, y1] = [x1, x, y1, y];
    return y;
  };
}

/** Weights a signal as the ear hears loudness: the lowest notes count for less and the high ones for a little more. */
function earWeighting() {
  const shelf = 10 ** (4 / 40);
  const [cosine, alpha] = [Math.cos((TAU * 1500) / RATE), Math.sin((TAU * 1500) / RATE) / Math.SQRT2];
  const root = 2 * Math.sqrt(shelf) * alpha;
  const presence = biquad(
    [
      shelf * (shelf + 1 + (shelf - 1) * cosine + root),
      -2 * shelf * (shelf - 1 + (shelf + 1) * cosine),
      shelf * (shelf + 1 + (shelf - 1) * cosine - root),
    ],
    [
      shelf + 1 - (shelf - 1) * cosine + root,
      2 * (shelf - 1 - (shelf + 1) * cosine),
      shelf + 1 - (shelf - 1) * cosine - root,
    ],
  );
  const [lowCosine, lowAlpha] = [Math.cos((TAU * 38) / RATE), Math.sin((TAU * 38) / RATE)];
  const rumble = biquad(
    [(1 + lowCosine) / 2, -(1 + lowCosine), (1 + lowCosine) / 2],
    [1 + lowAlpha, -2 * lowCosine, 1 - lowAlpha],
  );
  return (sample) => rumble(presence(sample));
}

const LOUDNESS_WINDOW = 0.4;
/** Makes the figures those of the usual loudness meters. */
const METER_OFFSET = -0.691;

/**
 * How loud channels sound at their loudest, in dB of weighted power over any 0.4 s (with silence after a shorter
 * sound, which the ear also hears as softer), or over the whole of a loop when `whole` is set.
 */
export function loudness(channels, { whole = false } = {}) {
  const length = channels[0].length;
  const energy = new Float64Array(length + 1);
  for (const channel of channels) {
    const weigh = earWeighting();
    channel.forEach((sample, i) => (energy[i + 1] += weigh(sample) ** 2));
  }
  for (let i = 0; i < length; i++) energy[i + 1] += energy[i];
  if (whole) return METER_OFFSET + 10 * Math.log10(energy[length] / length);
  const window = frames(LOUDNESS_WINDOW);
  let loudest = 0;
  for (let start = 0; start < Math.max(1, length - window + 1); start += frames(0.01)) {
    loudest = Math.max(loudest, energy[Math.min(length, start + window)] - energy[start]);
  }
  return METER_OFFSET + 10 * Math.log10(loudest / window);
}

/** The highest sample of any channel in dB below full scale. */
const peakDecibels = (channels) => 20 * Math.log10(Math.max(...channels.map(peakOf)));

/**
 * Scales channels together to the given loudness (see `loudness`), but never so that a sample rises above `ceiling`
 * dB below full scale, where it would be too sharp to be soft, or clip where sounds overlap.
 */
export function normalise(channels, target, { ceiling = -3, whole = false } = {}) {
  const change = Math.min(target - loudness(channels, { whole }), ceiling - peakDecibels(channels));
  return channels.map((channel) => channel.map((sample) => sample * decibels(change)));
}
