// Yembrook: a brook in a summer meadow, where the lily pads hold every wave that washes over them.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local wave = slot.symbol.wild('🌊', kit.teal);
local multiplied(picture, tone) = {
  local factor = 'x' + self.multiplier,
  picture: picture,
  tone: tone,
  mood: tone,
  perk: 'ALL WINS ' + factor,
  words: 'Every win pays ' + factor + '.',
  sign: [kit.at(kit.caption('ALL WINS', 19, 112), 0, -34), kit.at(kit.title(factor, 62, 112), 0, 18)],
};
// In the order of the rules' choices.
local LOOKS = [
  {
    picture: '🪷',
    tone: kit.teal,
    mood: kit.green,
    perk: 'STICKY WILDS',
    words: 'Every wild lands on a lily pad, and stays.',
    sign: [kit.at(kit.caption('STICKY', 22, 112), 0, -36), kit.at(kit.emoji('🌊', 64), 0, 16)],
  },
  multiplied('🦆', kit.orange),
  multiplied('🐟', kit.blue),
];

local brook = slot.game + slot.bonus.host + (import 'runs.libsonnet') + {
  local game = self,
  rules: import 'rules.libsonnet',
  mascot: '🐸',
  tone: kit.tone('#c8f7e6', '#1f9a86', '#0e5a57', '#06262b'),
  accent: kit.orange,
  sky: ['#3aa0e8', '#a6dcff', '#fff4c8'],
  scenery: [
    scenery.sky([[0.15, '#3aa0e8'], [0.45, '#a6dcff'], [0.6, '#fff4c8']]),
    scenery.orb(-470, -170, 40, '#ffe066'),
    scenery.hills(40, ['#9ee07a', '#3f9a3a'], 44, 6),
    scenery.hills(150, ['#5fd0e8', '#1f7fb0'], 20, 7),
  ] + scenery.props([['☁️', 480, -160, 110], ['🌳', -500, 10, 150], ['🦋', 470, -60, 50], ['🌾', -470, 160, 100], ['🐢', 480, 175, 90], ['🪷', 420, 195, 60]]),
  symbols: {
    '1': wave,
    '2': slot.symbol.bonus('🎣', kit.orange, 'Three or more anywhere let you choose your free spins.'),
    '3': slot.symbol.picture(game.mascot, kit.green),
    '4': slot.symbol.picture('🦆', kit.orange),
    '5': slot.symbol.picture('🦫', kit.red),
    '6': slot.symbol.picture('🐟', kit.blue),
    '7': slot.symbol.plain('🍀', kit.green),
    '8': slot.symbol.plain('🐞', kit.red),
    '9': slot.symbol.plain('🐌', kit.yellow),
    '10': slot.symbol.plain('🌼', kit.yellow),
    '14': wave,
  },
  music+: { root: 64, tempo: 108 },
  paytablePages: 5,

  // How the runs of the rules' choices are shown, in their order.
  runs:: [
    local choice = game.rules.featureRules.choice.choices[i];
    LOOKS[i] + choice + game.rules.featureRules[choice.awards]
    for i in [0, 1, 2]
  ],
};

brook + (import 'choice.libsonnet')(brook)
