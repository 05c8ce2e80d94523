// Tobbrick: a land of sweets, where symbols come in stacks.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local sweets = import 'sweets.libsonnet';

local game = slot.game + slot.respins.fixed + slot.freeSpins.awarded + slot.bonus.host + {
  local stack = game.wins.stack('2', game.mascot),
  rules: import 'rules.libsonnet',
  // A gummy bear of its own, which no other game has.
  mascot: import 'bear.libsonnet',
  tone: kit.tone('#ffb3e6', '#b02a8f', '#5c1260', '#260732'),
  accent: kit.pink,
  sky: ['#4a7df0', '#c58cf5', '#ffb8dc'],
  scenery: [
    scenery.sky([[0.15, '#4a7df0'], [0.42, '#c58cf5'], [0.6, '#ffd0e4']]),
    scenery.specks({ star: [5, 9, 4], fill: '#fff8c9' }, 70),
    scenery.hills(90, ['#8ff0d0', '#2a9fb0'], 50),
    scenery.hills(165, ['#ff8fcb', '#8c1a78'], 44, 1),
  ] + scenery.props([['🌈', -462, -110, 150], ['☁️', -510, -45, 90], ['🎈', 490, -160, 90], ['🍭', -495, 110, 160], ['🍦', 495, 100, 165], ['🍬', 540, 200, 56]]),
  symbols: {
    '1': slot.symbol.scatter('🎁', kit.teal, 'Three or more anywhere on the reels open the Sweet Wheels.'),
    '2': slot.symbol.wild(game.mascot, kit.blue),
    '3': slot.symbol.picture('🎂', kit.red),
    '4': slot.symbol.picture(import 'donut.libsonnet', kit.teal),
    '5': slot.symbol.picture(import 'cupcake.libsonnet', kit.purple),
    '6': slot.symbol.picture('🍭', kit.orange),
    '7': slot.symbol.plain('🍓', kit.red),
    '8': slot.symbol.plain('🍇', kit.purple),
    '9': slot.symbol.plain('🍋', kit.yellow),
    '10': slot.symbol.plain('🍏', kit.green),
  },
  music+: { root: 67, tempo: 120, lead: kit.sound.instruments.piano },
  paytablePages: 6,
  ruleNotes+: ['Wilds and top symbols come in stacks of three.'],

  mover: 'sequence',
  assets+: { WildStack: stack.intro, WildStackLoop: stack.loop },
  counts+: { WildStack: 5, WildStackLoop: 5 },
  elements+: [
    ['stack_symbols', ['stack_symbol', { types: ['normal', 'freespin', 'special'], symbol: 2, ani: 'WildStack' }]],
    ['anis', ['ani', { id: 'WildStack' }] + [['group', ['base', { src: clip }]] for clip in ['WildStack', 'WildStackLoop']]],
  ],
};

game + sweets.bonus(game)
