// Gruntavel: a sunny farmyard, where the honey sticks to everything.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local honey = slot.symbol.wild('🍯', kit.purple);
local multiplied(picture, tone) = {
  local factor = 'x' + self.multiplier,
  picture: picture,
  tone: tone,
  mood: tone,
  perk: 'ALL WINS ' + factor,
  words: 'Every win pays ' + factor + '.',
  sign: [kit.at(kit.caption('ALL WINS', 19, 112), 0, -34), kit.at(kit.title(factor, 62, 112), 0, 18)],
};
local LOOKS = [
  {
    picture: '🍯',
    tone: kit.orange,
    // Honey would not show on its own colour.
    mood: kit.teal,
    perk: 'STICKY WILDS',
    words: 'Bees turn wild, and every wild stays.',
    sign: [kit.at(kit.caption('STICKY', 22, 112), 0, -36), kit.at(kit.emoji(self.picture, 64), 0, 16)],
  },
  multiplied('🐮', kit.blue),
  multiplied('🐔', kit.purple),
];

local farm = slot.game + (import 'runs.libsonnet') + {
  local game = self,
  rules: import 'rules.libsonnet',
  mascot: '🐷',
  tone: kit.tone('#d6f59a', '#3f8f2c', '#1d5220', '#0a240f'),
  accent: kit.red,
  sky: ['#2f8fe8', '#8fd6ff', '#ffeeb0'],
  scenery: [
    scenery.sky([[0.15, '#2f8fe8'], [0.42, '#8fd6ff'], [0.58, '#ffeeb0']]),
    scenery.orb(485, -165, 42, '#ffd84a'),
    scenery.hills(60, ['#b5e86a', '#4f9e34'], 46, 2),
    scenery.hills(150, ['#f5cf5a', '#9a5c18'], 34, 4),
  ] + scenery.props([['☁️', -500, -165, 110], ['🐝', -460, -70, 44], ['🏡', -490, 40, 130], ['🌳', 500, 20, 140], ['🚜', -490, 165, 110], ['🌻', 465, 160, 90], ['🌻', 535, 180, 70]]),
  symbols: {
    '1': honey,
    '2': slot.symbol.bonus('🧺', kit.blue, 'Three or more anywhere let you choose your free spins.'),
    '3': slot.symbol.picture(game.mascot, kit.blue),
    '4': slot.symbol.picture('🐮', kit.red),
    '5': slot.symbol.picture('🐑', kit.teal),
    '6': slot.symbol.picture('🐔', kit.pink),
    '7': slot.symbol.plain('🌽', kit.yellow),
    '8': slot.symbol.plain('🥕', kit.orange),
    '9': slot.symbol.plain('🍅', kit.red),
    '10': slot.symbol.plain('🍆', kit.purple),
    '11': slot.symbol.plain('🐝', kit.yellow),
    '14': honey,
  },
  music+: { root: 62, tempo: 116 },
  paytablePages: 5,

  // How the runs of the rules' choices are shown, in their order.
  runs:: [
    local choice = game.rules.featureRules.choice.choices[i];
    LOOKS[i] + choice + game.rules.featureRules[choice.awards]
    for i in [0, 1, 2]
  ],
};

farm + (import 'choice.libsonnet')(farm)
