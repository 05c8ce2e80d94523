// Synthesised sound: instruments, ways to arrange notes, ready-made effects and music loops. Times are in seconds and
// pitches are MIDI numbers (60 is middle C). A recipe becomes a file under any path that ends in ".mp3".
local instruments = {
  // A partial is [frequency ratio, gain, decay per second].
  bell: { partials: [[1, 1, 4], [2, 0.4, 6], [3.01, 0.2, 9], [4.2, 0.12, 14]], release: 0.5 },
  coin: { partials: [[1, 1, 12], [2.76, 0.5, 18], [5.4, 0.25, 30]], attack: 0.001, release: 0.2 },
  marimba: { partials: [[1, 1, 7], [4, 0.3, 24], [9.9, 0.08, 60]], attack: 0.002, release: 0.25 },
  harp: { partials: [[1, 1, 3], [2, 0.5, 5], [3, 0.25, 8], [4, 0.12, 12]], release: 0.45 },
  piano: { partials: [[1, 1, 2], [2, 0.35, 3], [3, 0.1, 5], [7, 0.05, 18]], release: 0.2 },
  flute: { partials: [[1, 1, 0.5], [2, 0.2, 1], [3, 0.07, 1]], noise: 0.08, attack: 0.05, release: 0.15 },
  brass: { partials: [[n, 1 / n, 0.4 * n] for n in [1, 1.004, 2, 3, 4, 5, 6]], attack: 0.025, release: 0.14 },
  pad: { partials: [[1, 1, 0], [1.005, 0.7, 0], [2.002, 0.25, 0.2]], attack: 0.5, release: 0.7 },
  bass: { partials: [[1, 1, 2.5], [2, 0.5, 4], [3, 0.2, 7]], attack: 0.008 },
  drum: { partials: [[1, 1, 18], [2.3, 0.3, 40]], noise: 1.5, noiseDecay: 50, slide: -14, attack: 0.001 },
  shaker: { noise: 1, noiseDecay: 45, release: 0.03 },
  cymbal: { noise: 1, noiseDecay: 3.5, release: 0.6 },
  wood: { partials: [[1, 1, 60], [2.6, 0.5, 90]], noise: 0.6, noiseDecay: 150, attack: 0.001, release: 0.03 },
  bubble: { partials: [[1, 1, 14]], slide: 14, release: 0.04 },
  wind(slide):: { noise: 1, slide: slide, attack: 0.12, release: 0.2 },
};

local MAJOR = [0, 4, 7];
local MINOR = [0, 3, 7];
local PENTATONIC = [0, 2, 4, 7, 9];

// The pitch `step` places up a scale or chord that repeats in every octave.
local climb(root, intervals, step) =
  local size = std.length(intervals), octave = std.floor(step / size);
  root + 12 * octave + intervals[step - octave * size];

// A note is [start, pitch, time held, gain].
local voice(instrument, notes) = { instrument: instrument, notes: notes };
local hit(instrument, pitch, held=0.1, at=0, gain=1) = voice(instrument, [[at, pitch, held, gain]]);
local chord(instrument, pitches, held, at=0, gain=1) = voice(instrument, [[at, pitch, held, gain] for pitch in pitches]);
// One pitch after another; null is a rest.
local run(instrument, pitches, step, at=0, gain=1, held=step) = voice(instrument, [
  [at + i * step, pitches[i], held, gain]
  for i in std.range(0, std.length(pitches) - 1)
  if std.type(pitches[i]) != 'null'
]);
local rise(root, intervals, count) = std.makeArray(count, function(i) climb(root, intervals, i));

// Without stereo depth, so that the sound stays mono.
local room(amount) = ['reverb', amount, 50, 100, 0];

// `level` is the peak in decibels.
local effect(seconds, voices, level=-6, reverb=35) = {
  seconds: seconds,
  voices: voices,
  effects: room(reverb) + ['fade', 't', 0, '-0', 0.04, 'norm', level],
};
local loop(seconds, voices, level=-12) = effect(seconds, voices) { loop: true, effects: room(45) + ['norm', level] };

local jingle(count, at=0, gain=0.4) =
  run(instruments.coin, std.makeArray(count, function(i) 91 + std.floor(5 * std.sin(i * 2.4))), 0.065, at, gain);

{
  instruments: instruments,
  MAJOR: MAJOR,
  MINOR: MINOR,
  PENTATONIC: PENTATONIC,
  voice: voice,
  hit: hit,
  chord: chord,
  run: run,
  rise: rise,
  effect: effect,
  loop: loop,

  click(pitch=81):: effect(0.12, [hit(instruments.wood, pitch, 0.05)], -12, 10),
  pop(pitch=72):: effect(0.25, [hit(instruments.bubble, pitch, 0.08)], -9, 20),
  thud(pitch=48):: effect(0.25, [hit(instruments.drum, pitch), hit(instruments.wood, pitch + 24, gain=0.4)], -7, 15),
  whoosh(up=true):: effect(0.45, [hit(instruments.wind(if up then 24 else -24), if up then 72 else 96, 0.15)], -14),
  ding(pitch=84):: effect(0.9, [chord(instruments.bell, [pitch, pitch + 7], 0.3)], -8),
  // A few notes in a row: chime([72, 79]).
  chime(pitches, instrument=instruments.bell, step=0.09)::
    effect(std.length(pitches) * step + 0.6, [run(instrument, pitches, step, held=0.2)], -8),
  coins(count=12):: effect(count * 0.065 + 0.35, [jingle(count)], -10),
  sparkle(root=84):: effect(1.1, [run(instruments.bell, rise(root, PENTATONIC, 9), 0.045)], -11, 60),
  lose(root=64):: effect(1.2, [run(instruments.piano, [root, root - 1, root - 2, root - 5], 0.2)], -9),
  // A short flourish; `notes` says how far it climbs.
  win(root=72, notes=5, instrument=instruments.marimba):: effect(notes * 0.085 + 0.8, [
    run(instrument, rise(root, MAJOR, notes), 0.085),
    chord(instruments.bell, rise(root + 12, MAJOR, 3), 0.2, notes * 0.085, 0.35),
  ], -7),
  fanfare(root=60):: effect(2.8, [
    run(instruments.brass, [root + 7, root + 7, root + 7, root + 12, null, root + 7, root + 12], 0.13, held=0.09),
    chord(instruments.brass, [root, root + 7, root + 12, root + 16], 1, 0.95, 0.6),
    run(instruments.drum, [43, null, null, 48, null, 43, 43, 36], 0.135),
    hit(instruments.cymbal, 115, 0.8, 0.95, 0.4),
    run(instruments.bell, rise(root + 24, MAJOR, 7), 0.07, 0.95, 0.4),
    jingle(16, 1.2),
  ], -4, 50),
  // Rising tension, for a reel or a wheel that is about to stop.
  suspense(seconds=2, root=55):: effect(seconds + 0.3, [
    voice(instruments.marimba, [[i / 14, root + 12 + std.floor(i / 2), 0.05, 0.4 + i / 40] for i in std.range(0, std.floor(seconds * 14))]),
    hit(instruments.wind(30), 66, seconds, gain=0.8),
  ], -8),
  // The ticking of something that turns.
  whirr(seconds=2, root=67):: effect(seconds, [
    run(instruments.marimba, std.makeArray(std.floor(seconds * 11), function(i) climb(root, PENTATONIC, 3 + std.floor(3 * std.sin(i * 1.3)))), 0.09),
    run(instruments.shaker, std.makeArray(std.floor(seconds * 22), function(i) 105), 0.045, gain=0.3),
  ], -16),

  // Eight bars: a tune on `lead` over broken chords, a bass and, with `beat`, light drums. `seed` varies the tune.
  music(root=60, tempo=104, minor=false, lead=instruments.marimba, beat=true, seed=1)::
    local eighth = 30 / tempo, bar = 8 * eighth;
    local chords =
      if minor then [[0, MINOR], [-4, MAJOR], [3, MAJOR], [-2, MAJOR], [0, MINOR], [5, MINOR], [-4, MAJOR], [-5, MAJOR]]
      else [[0, MAJOR], [-3, MINOR], [5, MAJOR], [-5, MAJOR], [0, MAJOR], [4, MINOR], [5, MAJOR], [-5, MAJOR]];
    local rhythms = [[0, 2, 3, 5, 6], [0, 3, 4], [0, 2, 3, 5, 6], [0, 2, 4]];
    local bars = std.range(0, 7);
    local tone(b, step) = climb(root + chords[b][0], chords[b][1], step);
    // The second half answers the first with the same contour over other chords.
    local contour(b, e) = 4 + std.floor(1.9 * std.sin(seed * 1.7 + (b & 3) * 2.1 + e * 0.9));
    loop(8 * bar, [
      voice(lead, [[b * bar + e * eighth, tone(b, contour(b, e)), 1.4 * eighth, 0.6] for b in bars for e in rhythms[b & 3]]),
      voice(instruments.harp, [[b * bar + e * eighth, tone(b, [0, 2, 1, 2][e & 3]), eighth, 0.2] for b in bars for e in bars]),
      voice(instruments.pad, [[b * bar, tone(b, step) - 12, bar - 0.3, 0.07] for b in bars for step in [1, 2, 3]]),
      voice(instruments.bass, [[b * bar + e[0] * eighth, tone(b, e[1]) - 24, 1.6 * eighth, 0.5] for b in bars for e in [[0, 0], [3, 0], [6, 2]]]),
    ] + if beat then [
      run(instruments.drum, std.makeArray(16, function(i) 41), 4 * eighth, gain=0.4, held=0.1),
      run(instruments.shaker, std.makeArray(32, function(i) 112), 2 * eighth, eighth, 0.18, 0.06),
    ] else []),
}
