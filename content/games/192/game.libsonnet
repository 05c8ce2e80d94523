// Juvrenne: a moonlit pond where the fairies hide symbols in bubbles.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local bubble = slot.symbol.picture('🫧', kit.teal);

slot.game + slot.freeSpins.won + {
  local game = self,
  rules: import 'rules.libsonnet',
  mascot: '🧚',
  tone: kit.tone('#b8f0ff', '#2a7fb0', '#123e6e', '#06142e'),
  accent: kit.teal,
  sky: ['#06142e', '#1c3f7a', '#4f7fc0'],
  scenery: [
    scenery.sky([[0.15, '#06142e'], [0.45, '#1c3f7a'], [0.7, '#5a8fd0']]),
    scenery.specks({ star: [4, 7, 2], fill: '#fff8d0' }),
    scenery.hills(150, ['#1f5a6a', '#0a2430'], 40),
    scenery.hills(200, ['#144a40', '#06201a'], 24, 1),
  ] + scenery.props([['🌙', -480, -170, 110], ['🪷', -500, 160, 120], ['🐸', 495, 170, 90], ['🍄', 520, 80, 80], ['✨', 480, -120, 60], ['🧚', -520, 20, 90]]),
  symbols: {
    '1': slot.symbol.scatter('🌙', kit.purple, 'Three or more anywhere win free spins.'),
    '2': slot.symbol.wild('🧚', kit.pink),
    '3': slot.symbol.picture('🦢', kit.blue),
    '4': slot.symbol.picture('🪷', kit.pink),
    '5': slot.symbol.picture('🐸', kit.green),
    '6': slot.symbol.picture('🦋', kit.teal),
    '7': slot.symbol.picture('🍄', kit.red),
    '8': slot.symbol.letter('A', kit.red),
    '9': slot.symbol.letter('K', kit.blue),
    '10': slot.symbol.letter('Q', kit.purple),
    '11': slot.symbol.letter('J', kit.green),
  } + { ['' + id]: bubble for id in std.range(13, 20) },
  music+: { root: 65, tempo: 96, lead: kit.sound.instruments.bell },
  paytablePages: 4,
  ruleNotes+: ['Mystery bubbles burst into one symbol when the reels stop.'],

  assets+: {
    JuvrenneFeature: [],
    // A bubble that bursts over the symbol that it hid.
    FeatureSymbol: game.inCell({ frames: 16, children: [
      kit.glow(90, '#bff4ff') { keys: [{ frame: 1, alpha: 1 }, { frame: 16, alpha: 0 }] },
      kit.burst(80) { from: 3, to: 15 },
    ] }),
  },
  counts+: { FeatureSymbol: 15 },
  sounds+: { featureAnim: kit.sound.whirr() },
}
