// Ombresk: sunken jewels on a coral reef.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local wild(word) = slot.symbol.wild('🔱', kit.purple, word);

slot.game + slot.panels.multiplier + {
  rules: import 'rules.libsonnet',
  mascot: '🐙',
  tone: kit.tone('#7fe9f5', '#0c7396', '#073a5e', '#02162b'),
  accent: kit.teal,
  sky: ['#35d6e6', '#0b6fb0', '#062a5e'],
  scenery: [
    scenery.sky([[0.15, '#2cc9e0'], [0.42, '#0b6fb0'], [0.7, '#052352']]),
    kit.rays(900, '#c8fbff', 26) { y: -460, alpha: 0.45 },
    scenery.specks({ circle: 11, fill: '#ffffff20', stroke: ['#d9fbff', 1.6] }),
    scenery.peaks(170, ['#0b4a86', '#031635'], 120, 5),
    scenery.hills(195, ['#c9a56a', '#2a2438'], 22),
  ] + scenery.props([['🪸', -500, 150, 140], ['⚓', 480, 155, 110], ['🌿', 550, 150, 100], ['🐬', -480, -212, 96], ['🐟', 475, -110, 56], ['🐟', 530, -55, 44], ['🐡', -465, 0, 52]]),
  symbols: {
    '1': slot.symbol.scatter('🐚', kit.pink),
    '2': wild('WILD'),
    '3': slot.symbol.picture('🐙', kit.blue),
    '4': slot.symbol.picture('🐢', kit.orange),
    '5': slot.symbol.picture('🐠', kit.pink),
    '6': slot.symbol.picture('🦀', kit.teal),
    '7': slot.symbol.gem(kit.red),
    '8': slot.symbol.gem(kit.yellow),
    '9': slot.symbol.gem(kit.green),
    '10': slot.symbol.gem(kit.purple),
    // The wild as the cascade's multiplier grows.
    '14': wild('WILD ×3'),
    '15': wild('WILD ×4'),
    '16': wild('WILD ×5'),
    '17': wild('WILD ×6'),
  },
  music+: { root: 65, tempo: 84, lead: kit.sound.instruments.bell },
  paytablePages: 4,
  ruleNotes+: ['Winning symbols vanish and new ones fall in, until nothing more wins.'],

  mover: 'downSymbol',
}
