// The three runs of free spins: their backgrounds, their start pop-up and the lily pad that holds a wild.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

local WIDTH = m.cell.width - 2;
local HEIGHT = m.cell.height - 2;
local COVER_FRAMES = 26;
// Where the cover's sound starts: as the pad settles.
local SOUND_FRAME = 8;

local lilyPad = {
  path: 'M0 0L56 -18A60 46 0 1 1 40 -36Z',
  fill: { radial: ['#b8f07a', '#4fbf3a', '#1f7a2a'], radius: 0.9 },
  stroke: ['#0f4a1a', 2.5],
};

local stickyWild(game) = game.inCell({ frames: COVER_FRAMES, labels: { sound: SOUND_FRAME }, children: [
  { rect: kit.box(WIDTH, HEIGHT, 10), fill: { radial: ['#d8fbff', '#5fd0e8', '#1f7fb0'], radius: 0.8 }, stroke: [kit.trim, 4], alpha: 0, keys: [{ frame: 6, alpha: 1 }] },
  kit.at(lilyPad, 0, 6) { scale: 0.2, keys: [{ frame: SOUND_FRAME, scale: 1.15, ease: 'backOut' }, { frame: 14, scale: 1 }] },
  kit.at(kit.group(kit.emoji('🌊', 80)), 0, -12) { keys: [{ frame: 8, scale: 1.25, ease: 'quadOut' }, { frame: 20, scale: 1, ease: 'bounceOut' }] },
  kit.at([kit.slab(136, 36, kit.teal, 12), kit.at(kit.title('WILD', 28, 140), 0, 2)], 0, 44),
  { use: 'Burst', from: 2, to: COVER_FRAMES - 1 },
] });

{
  local game = self,
  local popups = game.popups,
  local background(tone, sign=[]) = popups.mood(tone) + popups.aura(tone) + sign,
  bonuses+: [{ id: run.id, type: 'freeSpin' } for run in game.runs],
  ruleNotes+: ['3 fishing rods win 5 free spins with sticky wilds, 10 with wins x3 or 15 with wins x2: you choose.'],
  assets+: {
    YembrookStickyWildsFeature: [],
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
  },
}
