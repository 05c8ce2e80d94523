// Velquist: a crystal cavern whose gems fall in chains.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local wild(word) = slot.symbol.wild('💎', kit.teal, word);

slot.game {
  rules: import 'rules.libsonnet',
  mascot: '🦉',
  tone: kit.tone('#e6c7ff', '#7b3fb8', '#3d1a6e', '#160626'),
  accent: kit.purple,
  sky: ['#b07be6', '#5a2a9a', '#1e0a3a'],
  scenery: [
    scenery.sky([[0.15, '#9a6ad6'], [0.42, '#4a1f86'], [0.7, '#1a0836']]),
    kit.rays(900, '#f0d8ff', 26) { y: -460, alpha: 0.35 },
    scenery.specks({ circle: 11, fill: '#ffffff20', stroke: ['#d9fbff', 1.6] }),
    scenery.peaks(170, ['#4a2386', '#12052a'], 120, 5),
    scenery.hills(195, ['#6a4a9a', '#1a1030'], 22),
  ] + scenery.props([['🔮', 480, 155, 110], ['🦇', 475, -110, 56], ['🦇', 530, -55, 44], ['✨', 500, -200, 60]]),
  symbols: {
    '1': slot.symbol.scatter('🔮', kit.pink),
    '2': wild('WILD'),
    '3': slot.symbol.picture('🦉', kit.blue),
    '4': slot.symbol.picture('🗝️', kit.orange),
    '5': slot.symbol.picture('👑', kit.pink),
    '6': slot.symbol.picture('📜', kit.teal),
    '7': slot.symbol.gem(kit.red),
    '8': slot.symbol.gem(kit.yellow),
    '9': slot.symbol.gem(kit.green),
    '10': slot.symbol.gem(kit.purple),
  },
  music+: { root: 62, tempo: 78, lead: kit.sound.instruments.bell },
  paytablePages: 4,
  ruleNotes+: ['Winning symbols vanish and new ones fall in, until nothing more wins.'],

  mover: 'downSymbol',
} + (import 'chain.libsonnet')
