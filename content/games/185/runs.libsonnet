// The three runs of free spins: their backgrounds, their start pop-up and the honey that holds a wild.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

local WIDTH = m.cell.width - 2;
local HEIGHT = m.cell.height - 2;

// Honey that runs down from its origin, in drops of these lengths.
local drips(lengths) =
  local width = WIDTH / (2 * std.length(lengths)), r = width / 2;
  {
    path: ['M', -WIDTH / 2, 0, 'v8']
          + [['a', r, r, 0, 0, 1, width, 0, 'v', length, 'a', r, r, 0, 0, 0, width, 0, 'v', -length] for length in lengths]
          + ['V0Z'],
    fill: ['#fff3a0', '#ffc21a', '#f08a00'],
    stroke: ['#8a4a00', 1.5],
  };

local stickyWild(game) = game.inCell({ frames: 26, children: [
  { rect: kit.box(WIDTH, HEIGHT, 10), fill: { radial: ['#fff6c0', '#ffc21a', '#d97400'], radius: 0.75 }, stroke: [kit.trim, 4], alpha: 0, keys: [{ frame: 6, alpha: 1 }] },
  kit.rays(64, '#ffffff') { alpha: 0, keys: [{ frame: 8, alpha: 0.8 }] },
  kit.at(kit.group(kit.emoji('🍯', 90)), 0, -8) { keys: [{ frame: 8, scale: 1.3, ease: 'quadOut' }, { frame: 20, scale: 1, ease: 'bounceOut' }] },
  kit.at([kit.slab(136, 36, kit.red, 12), kit.at(kit.title('WILD', 28, 140), 0, 2)], 0, 44),
  drips([10, 3, 1, 4, 16]) { y: -HEIGHT / 2, scaleY: 0.05, keys: [{ frame: 22, scaleY: 1, ease: 'quadOut' }] },
  { use: 'Burst', from: 2, to: 25 },
] });

{
  local game = self,
  local popups = game.popups,
  local background(tone, sign=[]) = popups.mood(tone) + popups.aura(tone) + sign,
  bonuses+: [{ id: run.id, type: 'freeSpin' } for run in game.runs],
  ruleNotes+: ['3 baskets win 5 free spins with sticky wilds, 10 with wins x3 or 15 with wins x2: you choose.'],
  assets+: {
    // It masks what is drawn over the reels.
    GruntavelStikyWildsFeature: [{ rect: [0, 0, m.width, m.bottom], fill: '#fff' }],
    StickyWild: stickyWild(game),
    popupCollect: popups.dialog('WELCOME BACK', [
      kit.named('mcFreespinsPopupContent', kit.frames([
        [kit.at(kit.emoji(run.picture, 104), side * 165, -56) for side in [-1, 1]] + [kit.at(kit.label(run.words, 20, 440), 0, 74)]
        for run in game.runs
      ]) { children: [kit.named('txtFreespinsCount', kit.title('', 112, 200), 0, -62)] }),
      kit.at(kit.title('FREE SPINS', 42, 400), 0, 36),
      kit.named('btnStartFreespins', kit.button('START', 240, 68), 0, 134),
    ], 390),
    FreeRotationResults: slot.freeSpins.results(game),
    // Each run has a background of its own instead, and so have gift spins.
    FreeRotationBG:: null,
    featureBackground10: background(kit.pink),
  } + {
    ['featureBackground' + run.id]: background(run.mood, popups.sign(124, run.sign))
    for run in game.runs
  },
  counts+: { StickyWild: game.rules.reels * game.rules.rows },
  sounds+: {
    featureToWild: kit.sound.chime([game.music.root + step for step in [12, 16, 19, 24]], kit.sound.instruments.bubble),
    wildReelCollected: kit.sound.fanfare(game.music.root),
  },
}
