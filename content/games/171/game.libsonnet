// Renquish: pirates in a moonlit cove.
local chests = import 'chests.libsonnet';
local jackpots = import 'jackpots.libsonnet';
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local ship = { draw: [
  { path: 'M-30 18V-92M22 18V-72M52 16L84 -2', stroke: ['#1a0d08', 4] },
  { path: 'M-58 -74H-2Q8 -58 -2 -44H-58Q-50 -58 -58 -74ZM-64 -38H2Q14 -14 2 6H-64Q-54 -14 -64 -38ZM6 -58H44Q58 -28 44 2H10Q20 -28 6 -58Z', fill: ['#fff3d1', '#9fb0c9'], stroke: ['#1a0d08', 1.5] },
  { path: 'M-30 -94Q-16 -100 -2 -90Q-16 -88 -30 -80Z', fill: kit.red.mid },
  { path: 'M-78 0H-50V14H66Q56 46 30 48H-50Q-74 40 -78 0Z', fill: [kit.brown.mid, kit.brown.edge], stroke: ['#1a0d08', 2] },
] + kit.row(4, 24, function(i) { circle: [-8, 28, 4], fill: '#ffd25e' }) };

local renquish = slot.game + slot.bonus.host + chests(renquish) + jackpots.panels(renquish) + jackpots.wheel(renquish) + {
  rules: import 'rules.libsonnet',
  mascot: '🦜',
  tone: kit.tone('#9db9f2', '#2b4a8f', '#15234f', '#070c24'),
  accent: kit.red,
  sky: ['#0a1038', '#2b4a8f', '#19a5b0'],
  scenery: [
    scenery.sky([[0.15, '#060a2b'], [0.42, '#23408a'], [0.58, '#3fa9c0']]),
    scenery.specks({ star: [4, 4, 1], fill: '#fff' }, 70),
    scenery.orb(495, -150, 46, '#d6ecff'),
    scenery.peaks(85, ['#1b3468', '#0b1538'], 70, 3),
    scenery.hills(85, ['#1c86a8', '#04122e'], 8),
    kit.at(ship, 495, 72),
    scenery.hills(120, ['#136a92', '#030d24'], 14, 1),
    scenery.hills(190, ['#d8b273', '#2a1c22'], 20),
  ] + scenery.props([['🌴', -505, 95, 200], ['⚓', -455, 185, 60], ['🦀', 470, 195, 50], ['💰', 535, 185, 64]]),
  symbols: {
    '1': slot.symbol.scatter('🧭', kit.blue),
    '2': slot.symbol.wild('☠️', kit.red),
    '3': slot.symbol.bonus('🗺️', kit.green, 'On reels 1, 3 and 5 it leads to the Treasure Cave.'),
    '4': slot.symbol.picture('🦜', kit.teal),
    '5': slot.symbol.picture('⛵', kit.blue),
    '6': slot.symbol.picture('⚔️', kit.purple),
    '7': slot.symbol.picture('💣', kit.orange),
    '8': slot.symbol.letter('A', kit.red),
    '9': slot.symbol.letter('K', kit.orange),
    '10': slot.symbol.letter('Q', kit.teal),
    '11': slot.symbol.letter('J', kit.green),
  },
  music+: { root: 62, tempo: 122, minor: true, lead: kit.sound.instruments.flute },
  paytablePages: 5,
};

renquish
