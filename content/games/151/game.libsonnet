// Ostrival: the animals of the savanna at sunset.
local dig = import 'dig.libsonnet';
local gamble = import 'gamble.libsonnet';
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local picks = import 'picks.libsonnet';
local scenery = slot.scenery;

local ostrival = slot.game + slot.freeSpins.won + slot.freeSpins.extra + slot.bonus.host + dig(ostrival) + picks(ostrival) + gamble(ostrival) + {
  local game = self,
  rules: import 'rules.libsonnet',
  // A lion of its own, drawn in shapes.
  mascot: import 'lion.libsonnet',
  tone: kit.tone('#f0b070', '#8f3a22', '#4a1420', '#1f0714'),
  accent: kit.red,
  sky: ['#2a0b4a', '#8e1f63', '#f0562e', '#ffc24a'],
  scenery: [
    scenery.sky([[0.15, '#2a0b4a'], [0.35, '#8e1f63'], [0.5, '#f0562e'], [0.6, '#ffc24a']]),
    scenery.orb(490, 10, 62, '#ffd25e'),
    scenery.peaks(90, ['#a8324e', '#5a1238'], 90),
    scenery.hills(110, ['#7a2a26', '#2c0a18'], 26),
    scenery.hills(180, ['#3d1018', '#12040c'], 30, 1),
  ] + scenery.props([['🌴', -505, 35, 160], ['🦒', -480, 140, 130], ['🐘', 490, 135, 125], ['🌾', -555, 200, 64], ['🌾', 550, 200, 64], ['🦅', -490, -190, 60]]),
  symbols: {
    '1': slot.symbol.scatter('🌞', kit.orange, 'Three or more anywhere win free spins that pay double.'),
    '2': slot.symbol.wild('👑', kit.purple),
    '3': slot.symbol.bonus('💎', kit.blue, 'Three anywhere on the reels start the Diamond Dig.'),
    '4': slot.symbol.picture(game.mascot, kit.red),
    '5': slot.symbol.picture('🐘', kit.teal),
    '6': slot.symbol.picture('🦒', kit.blue),
    '7': slot.symbol.picture('🦓', kit.green),
    '8': slot.symbol.letter('A', kit.red),
    '9': slot.symbol.letter('K', kit.blue),
    '10': slot.symbol.letter('Q', kit.purple),
    '11': slot.symbol.letter('J', kit.green),
    // The lion as an expanding symbol, which is any id above those on the strips.
    '14': slot.symbol.picture(game.mascot, kit.yellow),
  },
  music+: { root: 60, tempo: 108 },

  params+: { add_dh_reels_spin_time: 2, is_playing_stop_animation_per_wheel: true, is_win_anis_remove_stop_anis: true },
  assets+: { ScatterLanding: game.wins.landing('1'), BonusLanding: game.wins.landing('3') },
  counts+: { ScatterLanding: 8, BonusLanding: 8 },
  elements+: [['slots_stop', ['stop', { symbol: 1, ani: 'ScatterLanding' }], ['stop', { symbol: 3, ani: 'BonusLanding' }]]],
};

ostrival
