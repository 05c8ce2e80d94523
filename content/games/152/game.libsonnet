// Kastiloo: a dragon's castle by moonlight.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

slot.game + slot.respins.single + slot.panels.jackpot + {
  local game = self,
  rules: import 'rules.libsonnet',
  mascot: '🐲',
  tone: kit.tone('#9db4ff', '#3a3fa8', '#1a1a5e', '#090829'),
  accent: kit.purple,
  sky: ['#070624', '#2b2a8c', '#9a55c9'],
  scenery: [
    scenery.sky([[0.15, '#070624'], [0.42, '#2b2a8c'], [0.62, '#b565cf']]),
    scenery.specks({ star: [4, 5, 1.4], fill: '#fff' }, 140),
    scenery.orb(-490, -170, 46, '#cfd8ff'),
    scenery.peaks(110, ['#5a48b0', '#1a1450'], 150, 2),
    scenery.hills(160, ['#1c2a5e', '#060a22'], 30),
  ] + scenery.props([['🏰', 492, 85, 170], ['🐉', 495, -150, 110], ['🌲', -530, 120, 130], ['🌲', -455, 165, 100], ['🌲', 555, 190, 80]]),
  symbols: {
    '1': slot.symbol.scatter('🏰', kit.blue),
    '2': slot.symbol.wild('🧙', kit.purple),
    '3': slot.symbol.picture('🐲', kit.red),
    '4': slot.symbol.picture('👸', kit.pink),
    '5': slot.symbol.picture('🦄', kit.teal),
    '6': slot.symbol.picture('🛡️', kit.orange),
    '7': slot.symbol.letter('A', kit.red),
    '8': slot.symbol.letter('K', kit.orange),
    '9': slot.symbol.letter('Q', kit.green),
    '10': slot.symbol.letter('J', kit.teal),
  },
  music+: { root: 57, tempo: 92, minor: true, lead: kit.sound.instruments.flute },
  paytablePages: 5,

  mover: 'bezier',
  params+: { animationType: 'simple', start_delay_between_slot: 0.25, add_dh_reels_spin_time: 1, isMoveExtSymbol: true },
  assets+: {
    SlotFire: game.wins.fire,
    ScatterLanding: game.wins.landing('1'),
    ExpandingSymbolsAnimationMask: game.windowMask,
  } + { ['WildPillar' + row]: game.wins.expansion('2', row) for row in [0, 1, 2] },
  counts+: { SlotFire: 5, ScatterLanding: 8, WildPillar0: 8, WildPillar1: 8, WildPillar2: 8 },
  sounds+: { WildPillar: kit.sound.sparkle(84) },
  elements+: [
    ['slots_fire', { blurY: 12 }, ['fire', { symbol: 1, count: 2, reels: [2, 3, 4], reel_fire_dt: 1.2 }]],
    ['symbol_highlights', ['highlight', { groups: '[1]', animation: 'ScatterLanding', reels: [0, 1, 2, 3, 4], bonuses: [0, game.rules.featureRules.respin.id], hasToBeInARow: false }]],
    ['expanding_symbols', ['expand', { symbols: 2, animation: 'WildPillar', sound: 'WildPillar', reels: [1, 2, 3, 4], showOnlyWhenThereIsWin: true }]],
    ['winSounds', ['winSound', { betToWinRatio: 0, sounds: 'SmallWin' }], ['winSound', { betToWinRatio: 3, sounds: 'MediumWin' }]],
  ],
}
