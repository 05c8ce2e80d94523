// Vormanda: the dragon's frozen hall. Wilds freeze in the respins, and a reel of them stands as an ice dragon.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;

local gems = import 'gems.libsonnet';

local ice = kit.tone('#e4fbff', '#7fd6f5', '#2a78b0', '#0a2a4e');

local game = slot.game + slot.respins.fixed + slot.respins.staged + slot.bonus.host + {
  local game = self,
  local stack = game.wins.stack('1', game.mascot),
  rules: import 'rules.libsonnet',
  mascot: '🐉',
  tone: kit.tone('#c8f0ff', '#3a8fd0', '#173f7a', '#07142e'),
  accent: kit.teal,
  sky: ['#07142e', '#1d4a8a', '#7fc4f0'],
  scenery: [
    scenery.sky([[0.1, '#07142e'], [0.45, '#1d4a8a'], [0.75, '#9ad8f5']]),
    scenery.specks({ star: [6, 8, 3], fill: '#eaffff' }, 60),
    scenery.peaks(150, ['#e4fbff', '#5f9fd0'], 150),
    scenery.hills(190, ['#6fb0e0', '#173f7a'], 36, 1),
  ] + scenery.props([['🏔️', -470, -150, 130], ['❄️', -520, -40, 70], ['🐉', 490, -140, 130], ['💎', 520, 30, 80], ['🏰', -500, 130, 140], ['🧊', 505, 170, 110]]),
  symbols: {
    '1': slot.symbol.wild(game.mascot, kit.blue, note='Stands in for every symbol that pays on a line. In the respins every wild freezes where it lands.'),
    '2': slot.symbol.scatter('💎', kit.purple, 'Three or more anywhere open the Gem Wheels.'),
    '3': slot.symbol.picture('👑', kit.yellow),
    '4': slot.symbol.picture('🏰', kit.blue),
    '5': slot.symbol.picture('🛡️', kit.red),
    '6': slot.symbol.picture('🗝️', kit.orange),
    '7': slot.symbol.letter('A', kit.red),
    '8': slot.symbol.letter('K', kit.blue),
    '9': slot.symbol.letter('Q', kit.purple),
    '10': slot.symbol.letter('J', kit.green),
    '11': slot.symbol.letter('10', kit.teal),
    // A frozen wild, and the three parts of an ice dragon that has filled a reel, top first.
    '12': slot.symbol.wild('🧊', ice, 'FROZEN'),
    '13': slot.symbol.wild('🐲', ice),
    '14': slot.symbol.wild(game.mascot, ice),
    '15': slot.symbol.wild('❄️', ice),
  },
  music+: { root: 62, tempo: 100, minor: true, lead: kit.sound.instruments.bell },
  paytablePages: 6,
  ruleNotes+: [
    'A reel of wilds after the first wins three respins. Every wild that lands in them freezes in place.',
    'A reel that fills with wilds in the respins becomes an ice dragon until they end.',
  ],

  mover: 'sequence',
  assets+: {
    VormandaSymbolFeature: [],
    VormandaRespinFeature: [],
    // A wild held in ice, which covers its cell while the reel turns beneath: frost closes over it and then glints.
    SymbolRegular1: game.inCell({ frames: 24, children: [
      { use: 'Symbol12' },
      { rect: kit.box(136, 120, 16), fill: '#00000000', stroke: ['#e4fbff', 4], keys: [{ frame: 1, alpha: 0, scale: 1.2 }, { frame: 8, alpha: 1, scale: 1 }] },
      kit.at(kit.emoji('❄️', 30), 50, -42) { keys: [{ frame: 8, alpha: 0 }, { frame: 14, alpha: 1 }, { frame: 24, alpha: 0.3 }] },
      kit.at(kit.sparkle(16), -48, 40) { keys: [{ frame: 12, alpha: 0 }, { frame: 18, alpha: 1 }, { frame: 24, alpha: 0 }] },
    ] }),
    Symbol1ToWild: game.inCell({ frames: 12, children: [kit.glow(80, '#e4fbff') { keys: [{ frame: 1, alpha: 0 }, { frame: 6, alpha: 1 }, { frame: 12, alpha: 0 }] }, kit.burst(70) { from: 2, to: 12 }] }),
    StackAniIntro1: stack.intro,
    StackSymbol1: stack.loop,
  },
  counts+: { SymbolRegular1: 15, Symbol1ToWild: 15, StackAniIntro1: 4, StackSymbol1: 4 },
  sounds+: { featureToWild: kit.sound.chime([86, 91, 98]), stack1Intro: kit.sound.fanfare(62) },
};

game + gems.bonus(game)
