// Pillowick: a toy bedroom at bedtime, where pillows fill the panel and the toys wake up wild.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;
local m = slot.metrics;

local PLACES = 12;
local FRAMES_PER_PLACE = 6;
local spot(i) = [((i % 2) - 0.5) * 56, -150 + std.floor(i / 2) * 60];
local place(i) = kit.at(kit.disc(22, kit.purple), spot(i)[0], spot(i)[1]);
local filled(i) = kit.at(kit.emoji('🛏️', 34), spot(i)[0], spot(i)[1]) {
  from: 1 + FRAMES_PER_PLACE * i + 3,
  keys: [{ frame: 1 + FRAMES_PER_PLACE * i + 3, scale: 1.6 }, { frame: 1 + FRAMES_PER_PLACE * (i + 1), scale: 1 }],
};
local wildFigure(game, figure) = slot.symbol.wild(['🧸', '🐰', '🦉'][figure - 3], [kit.orange, kit.pink, kit.blue][figure - 3]);

slot.game + slot.freeSpins.won + {
  local game = self,
  rules: import 'rules.libsonnet',
  mascot: '🧸',
  tone: kit.tone('#ffd9f0', '#b04a8f', '#5c1f5a', '#24082a'),
  accent: kit.pink,
  sky: ['#1a1040', '#3a2a80', '#7a5ac0'],
  scenery: [
    scenery.sky([[0.15, '#140a36'], [0.45, '#3a2a80'], [0.75, '#8a6ad0']]),
    scenery.specks({ star: [4, 7, 2], fill: '#fff3c0' }),
    scenery.hills(160, ['#5a3a8a', '#1a0a30'], 30),
  ] + scenery.props([['🌙', 480, -170, 100], ['🧸', -500, 140, 130], ['🛏️', 495, 150, 120], ['🪀', -520, 20, 60], ['⭐', -480, -150, 60]]),
  symbols: {
    '1': slot.symbol.scatter('🌙', kit.purple, 'Three or more anywhere win free spins.'),
    '2': slot.symbol.wild('🧚', kit.teal),
    '3': slot.symbol.picture('🧸', kit.orange),
    '4': slot.symbol.picture('🐰', kit.pink),
    '5': slot.symbol.picture('🦉', kit.blue),
    '6': slot.symbol.picture('🪀', kit.green),
    '7': slot.symbol.letter('A', kit.red),
    '8': slot.symbol.letter('K', kit.blue),
    '9': slot.symbol.letter('Q', kit.purple),
    '10': slot.symbol.letter('J', kit.green),
    '14': wildFigure(game, 3),
    '15': wildFigure(game, 4),
    '16': wildFigure(game, 5),
    '17': slot.symbol.picture('🛏️', kit.purple),
    '18': slot.symbol.plain('💤', kit.purple),
  },
  music+: { root: 64, tempo: 88, lead: kit.sound.instruments.bell },
  paytablePages: 4,
  ruleNotes+: ['In free spins every pillow fills the panel: at 3, 7 and 12 the teddy, the rabbit and the owl turn wild.'],

  assets+: {
    // The panel beside the reels: twelve places, and the count's label k on the frame that shows k filled.
    FreespinsPillowickFeature: {
      frames: 1 + FRAMES_PER_PLACE * PLACES,
      labels: { ['pillowick' + count]: 1 + FRAMES_PER_PLACE * count for count in std.range(0, PLACES) },
      children: game.popups.sign(430, [kit.at(kit.caption('PILLOWS', 17, 110), 0, -192)]
                                      + [place(i) for i in std.range(0, PLACES - 1)]
                                      + [filled(i) for i in std.range(0, PLACES - 1)], m.centerY),
    },
    CollectPillowick: game.inCell({ frames: 14, children: [kit.glow(80, '#ffd0f0') { keys: [{ frame: 1, alpha: 1 }, { frame: 14, alpha: 0 }] }, kit.burst(70) { from: 2, to: 13 }] }),
  } + {
    ['PillowickToWild_' + figure + '_' + row]: game.inCell({
      frames: 24,
      labels: { intro: 1, loop_start: 6, loop_end: 12, transforming: 16 },
      children: [kit.glow(90, '#fff2a8'), { use: 'Symbol' + (figure + 11), alpha: 0, keys: [{ frame: 16, alpha: 0 }, { frame: 24, alpha: 1 }] }],
    })
    for figure in [3, 4, 5]
    for row in std.range(0, 2)
  },
  counts+: { ['PillowickToWild_' + figure + '_' + row]: 5 for figure in [3, 4, 5] for row in std.range(0, 2) },
  sounds+: {
    featureCollectPillowick: kit.sound.thud(),
    featurePlusOne: kit.sound.win(76, 1, kit.sound.instruments.bell),
    featurePlusOnePillowick: kit.sound.win(79, 3, kit.sound.instruments.bell),
    featurePillowickToWild: kit.sound.whirr(),
  },
}
