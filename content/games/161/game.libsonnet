// Ombresk: sunken jewels on a coral reef.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local wild(word) = slot.symbol.wild('🔱', kit.purple, word);

slot.game + slot.panels.multiplier + {
  local game = self,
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
  // The twelve star signs, by element: fire, earth, air and water.
  signs:: ['♈', '♉', '♊', '♋', '♌', '♍', '♎', '♏', '♐', '♑', '♒', '♓'],
  signTones:: [kit.red, kit.green, kit.purple, kit.blue],
  signTone(sign):: self.signTones[(sign - 4) % 4],
  local sign(id) = slot.symbol.picture(game.signs[id - 4], game.signTone(id)),
  // A sign that the sign wheel will turn wild.
  local marked(id) = slot.symbol.picture(game.signs[id - 4], kit.yellow),
  symbols: {
    '1': slot.symbol.scatter('🐚', kit.pink),
    '2': wild('WILD'),
    '3': slot.symbol.wild('🌟', kit.orange, 'SUPER', 'On the third reel it spins the sign wheel: the signs of one element turn wild.'),
    // The wild as the cascade's multiplier grows.
    '14': wild('WILD ×3'),
    '15': wild('WILD ×4'),
    '16': wild('WILD ×5'),
    '17': wild('WILD ×6'),
  } + { ['' + id]: sign(id) for id in [4, 5] + std.range(6, 13) } + { ['' + (id + 12)]: marked(id) for id in std.range(6, 13) },
  music+: { root: 65, tempo: 84, lead: kit.sound.instruments.bell },
  paytablePages: 4,
  ruleNotes+: ['Winning symbols vanish and new ones fall in, until nothing more wins.'],

  mover: 'downSymbol',
}
