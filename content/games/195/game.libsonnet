// Wistrane: a meadow at harvest, where a fox walks a trail of stars and the bees fill jars with honey.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local dice = import 'dice.libsonnet';
local jars = import 'jars.libsonnet';

local game = slot.game + slot.freeSpins.awarded + slot.bonus.host + {
  rules: import 'rules.libsonnet',
  mascot: '🦊',
  tone: kit.tone('#ffe0a0', '#c07a1a', '#6a3a0c', '#2a1404'),
  accent: kit.orange,
  sky: ['#2a4fa0', '#e08a4a', '#ffd08a'],
  scenery: [
    scenery.sky([[0.15, '#2a4fa0'], [0.45, '#e08a4a'], [0.7, '#ffd08a']]),
    scenery.specks({ star: [4, 7, 2], fill: '#fff3c0' }, 60),
    scenery.hills(110, ['#9fc85a', '#4a7a20'], 46),
    scenery.hills(180, ['#d8a040', '#7a4a10'], 30, 1),
  ] + scenery.props([['🌙', -480, -170, 100], ['🌻', -500, 150, 130], ['🐝', 490, -130, 80], ['🍯', 505, 160, 120], ['🌾', -520, 40, 90], ['🦊', 520, 40, 100]]),
  symbols: {
    '1': slot.symbol.scatter('🌙', kit.blue, 'Three or more anywhere open the Star Trail.'),
    '2': slot.symbol.wild('🦊', kit.orange),
    '3': slot.symbol.bonus('🍯', kit.yellow, 'Three or more anywhere open the Baskets and Jars.'),
    '4': slot.symbol.picture('🐝', kit.yellow),
    '5': slot.symbol.picture('🌻', kit.orange),
    '6': slot.symbol.picture('🦉', kit.purple),
    '7': slot.symbol.picture('🍄', kit.red),
    '8': slot.symbol.letter('A', kit.red),
    '9': slot.symbol.letter('K', kit.blue),
    '10': slot.symbol.letter('Q', kit.purple),
    '11': slot.symbol.letter('J', kit.green),
  },
  music+: { root: 62, tempo: 104, lead: kit.sound.instruments.marimba },
  paytablePages: 4,
  ruleNotes+: ['The fox is wild on reels two to five.'],
  assets+: { ScatterLanding: game.wins.landing('1'), BonusLanding: game.wins.landing('3') },
};

game + dice.bonus(game) + jars.bonus(game)
