// Mirrowell: a frozen lake under the northern lights.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;
local wildReels = import 'games/193/wildreels.libsonnet';

local aurora(y, color, seed) = scenery.hills(y, [[0, color + '00'], [0.07, color + '70'], [0.3, color + '00']], 60, seed);

local game = slot.game + slot.freeSpins.awarded + slot.bonus.host + slot.wheels.paired(game, 'MirrowellBonus', 'The Wheel\nof Frost') + {
  rules: import 'rules.libsonnet',
  mascot: '🦢',
  tone: kit.tone('#b8ecff', '#2a74b8', '#123a72', '#06142e'),
  accent: kit.teal,
  sky: ['#04102e', '#0b4a6e', '#2fc2b0', '#d8f6ff'],
  scenery: [
    scenery.sky([[0.15, '#04102e'], [0.42, '#0b3a66'], [0.6, '#3a8fb8']]),
    aurora(-220, '#4dffb8', 2),
    aurora(-140, '#b07cff', 1),
    scenery.peaks(100, ['#f2fbff', '#3f74b0', '#1b3a70'], 130),
    scenery.hills(150, ['#e6f7ff', '#5f9fd6'], 26),
    scenery.specks({ circle: 3.5, fill: '#fff' }, 140),
  ] + scenery.props([['🌲', -520, 90, 150], ['🌲', -450, 130, 100], ['🦌', 490, 130, 125], ['⛄', -520, 195, 70], ['❄️', 500, -130, 70], ['❄️', -490, -90, 50]]),
  symbols: {
    '1': slot.symbol.bonus('🪞', kit.pink, 'Three or more anywhere turn the wheel for free spins.'),
    '2': slot.symbol.wild('❄️', kit.purple),
    '3': slot.symbol.picture('🦢', kit.pink),
    '4': slot.symbol.picture('🐺', kit.red),
    '5': slot.symbol.picture('🦊', kit.teal),
    '6': slot.symbol.picture('🦉', kit.green),
    '7': slot.symbol.gem(kit.red),
    '8': slot.symbol.gem(kit.yellow),
    '9': slot.symbol.gem(kit.green),
    '10': slot.symbol.gem(kit.blue),
    // A wild reel leaves its tall wild on the reels when the free spins end.
    '14': wildReels.parts(kit.purple, '❄️').top,
    '15': wildReels.parts(kit.purple, '❄️').middle,
    '16': wildReels.parts(kit.purple, '❄️').bottom,
  },
  music+: { root: 64, tempo: 92, minor: true, lead: kit.sound.instruments.bell },
  paytablePages: 4,
  wheelTones: [kit.blue, kit.purple, kit.teal],
  // The first spin follows the wheel at once.
  announcesAwardedSpins: false,
  assets+: {
    MirrowellExtendedWild: [],
    ExpandingWild_loop: wildReels.standing(game, kit.purple, '❄️'),
  },
  counts+: { ExpandingWild_loop: 3 },
};

game
