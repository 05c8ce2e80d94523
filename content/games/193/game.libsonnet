// Oblunde: a circus on a summer night.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local scenery = slot.scenery;
local wildReels = import 'wildreels.libsonnet';

local FLAG_TONES = [kit.red, kit.yellow, kit.teal, kit.pink];
local bunting(y, sag) = { draw: kit.times(36, function(i) {
  local tone = FLAG_TONES[i & 3],
  polygon: [-21, 0, 21, 0, 0, 38],
  x: (i - 17.5) * 44,
  y: y - sag * std.pow((i - 17.5) / 13, 2),
  rotation: (17.5 - i) * sag / 65,
  fill: [tone.light, tone.mid],
  stroke: [tone.edge, 1.5],
}) };

local game = slot.game + slot.freeSpins.awarded + slot.bonus.host + slot.wheels.lit(game, 'OblundeBonus', 'The Big\nTop Wheel') + {
  rules: import 'rules.libsonnet',
  mascot: '🎪',
  tone: kit.tone('#ff9c8a', '#a3162f', '#520a24', '#200416'),
  accent: kit.blue,
  sky: ['#0b0a3a', '#3b1a7a', '#c2367a', '#ffa04a'],
  scenery: [
    scenery.sky([[0.15, '#0b0a3a'], [0.4, '#3b1a7a'], [0.56, '#c2367a'], [0.66, '#ffa04a']]),
    scenery.specks({ star: [4, 7, 2], fill: '#fff3c0' }),
    bunting(-150, 70),
    scenery.hills(130, ['#4a1560', '#1c0730'], 24),
    scenery.hills(200, ['#2a0b3c', '#0e0318'], 20, 1),
  ] + scenery.props([['🎪', -495, 115, 170], ['🎡', 495, 85, 180], ['🎠', 500, 185, 80], ['🎈', -520, -60, 76], ['🎈', -460, -20, 54], ['✨', 500, -80, 70]]),
  symbols: {
    '1': slot.symbol.bonus('🎡', kit.purple, 'Three or more anywhere turn the wheel for free spins.'),
    '2': slot.symbol.wild('🎩', kit.orange),
    '3': slot.symbol.picture('🐯', kit.blue),
    '4': slot.symbol.picture('🤹', kit.purple),
    '5': slot.symbol.picture('🦭', kit.teal),
    '6': slot.symbol.picture('🐒', kit.green),
    '7': slot.symbol.plain('🥁', kit.orange),
    '8': slot.symbol.plain('🎺', kit.yellow),
    '9': slot.symbol.plain('🍿', kit.pink),
    '10': slot.symbol.plain('🎟️', kit.purple),
  },
  music+: { root: 62, tempo: 132, lead: kit.sound.instruments.brass },
  paytablePages: 5,
  wheelTones: [kit.red, kit.blue, kit.orange, kit.purple, kit.teal],
  // The box office stands in the strip on the left.
  awardedSignSide: 1,
  // The wheel's wild reels stand under a top hat for the whole run.
  assets+: {
    OblundeExtendedWild: [],
    WildExtended_intro: wildReels.growing(game, kit.orange, '🎩'),
    WildExtended2: wildReels.standing(game, kit.orange, '🎩'),
    WildExtended: wildReels.standing(game, kit.orange, '🎩'),
  },
  counts+: { WildExtended_intro: 3, WildExtended2: 3, WildExtended: 3 },
};

game
