// Ruskabel: a winter fair in the birch woods, where the frost holds every wild it touches.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local frost = slot.symbol.wild('❄️', kit.blue);
local multiplied(picture, tone) = {
  local factor = 'x' + self.multiplier,
  picture: picture,
  tone: tone,
  perk: 'ALL WINS ' + factor,
  words: 'Every win pays ' + factor + '.',
};
local withWilds(picture, tone, perk, words) = { picture: picture, tone: tone, perk: perk, words: words };
// In the order of the rules' choices.
local LOOKS = [
  multiplied('🦉', kit.purple),
  multiplied('🐺', kit.blue),
  withWilds('🎄', kit.green, 'WILD LAST REEL', 'The last reel is wild on every spin.'),
  withWilds('❄️', kit.teal, 'STICKY WILDS', 'Every wild freezes and stays.'),
  withWilds('🔔', kit.red, 'WILD MIDDLE REEL', 'The middle reel is wild on every spin.'),
];

local fair = slot.game + slot.freeSpins.awarded + slot.bonus.host + (import 'runs.libsonnet') + {
  local game = self,
  rules: import 'rules.libsonnet',
  mascot: '🦊',
  tone: kit.tone('#d9ecff', '#3a6fb0', '#1b3766', '#0a1530'),
  accent: kit.red,
  sky: ['#1b3766', '#6fa8e0', '#e8f4ff'],
  scenery: [
    scenery.sky([[0.15, '#1b3766'], [0.45, '#6fa8e0'], [0.62, '#e8f4ff']]),
    scenery.orb(470, -170, 36, '#fff6d8'),
    scenery.hills(70, ['#ffffff', '#b8d4ee'], 40, 3),
    scenery.hills(160, ['#e8f2ff', '#8fb4dc'], 30, 5),
  ] + scenery.props([['🌨️', -500, -165, 100], ['🎠', -485, 40, 130], ['🌲', 500, 10, 150], ['⛄', -480, 170, 100], ['🌲', 455, 165, 90], ['🎿', 535, 185, 70]]),
  symbols: {
    '1': frost,
    '2': slot.symbol.bonus('🎪', kit.red, 'Three or more anywhere let you choose your free spins.'),
    '3': slot.symbol.picture(game.mascot, kit.orange),
    '4': slot.symbol.picture('🐻', kit.red),
    '5': slot.symbol.picture('🦉', kit.purple),
    '6': slot.symbol.picture('🐺', kit.blue),
    '7': slot.symbol.plain('🍎', kit.red),
    '8': slot.symbol.plain('🥨', kit.orange),
    '9': slot.symbol.plain('🍄', kit.pink),
    '10': slot.symbol.plain('🫐', kit.purple),
    '19': frost,
  },
  music+: { root: 57, tempo: 112, minor: true },
  paytablePages: 5,
  // The pick opens the run itself.
  announcesAwardedSpins: false,

  // How the runs of the rules' choices are shown, in their order.
  runs:: [
    local choice = game.rules.featureRules.choice.choices[i];
    LOOKS[i] + choice + game.rules.featureRules[choice.awards]
    for i in std.range(0, 4)
  ],
};

fair + (import 'choice.libsonnet')(fair)
