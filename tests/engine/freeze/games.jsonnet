// Kastiloo with free spins under every id that names wild reels, and the art that covers them: "test/wildreels/config", and
// "test/wildreels-desktop/config" for the desktop, with Oblunde's.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local square = { rect: kit.box(80, 80), fill: '#48f' };
local reelHigh(frames) = { frames: frames, children: [{ rect: kit.box(140, 400), fill: '#fa4' }] };

local original = import 'games/152/game.libsonnet';
local changes = {
  bonuses: [{ id: id, type: 'freeSpin' } for id in [3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16]],
  assets+: {
    FreeRotationResults: original.assets.GiftRotationResults,
    ExpandingWild_loop: reelHigh(20),
    WildExtended_intro: reelHigh(12),
    WildExtended_loop: reelHigh(20),
    WildExtended2: reelHigh(20),
    WildExtended: reelHigh(20),
  },
  counts+: { ExpandingWild_loop: 5, WildExtended_intro: 5, WildExtended_loop: 5, WildExtended2: 5, WildExtended: 5 },
};

// Ostrival with blue scatters that freeze, for "test/freeze/config": symbol 3 turns into its symbol 14.
local ostrival = import 'games/151/game.libsonnet';
local freezing = {
  assets+: {
    ScatterToWild: { frames: 12, children: [square] },
    WildFreezed: { frames: 20, children: [square] },
    popupCollect: [{ name: 'txtFreeSpinCount', text: '', box: [80, 30] }, square { name: 'btnStartOnCollectedPopup', x: 300, y: 300 }],
  },
  // Four turning clips are too few for a board full of scatters.
  counts+: { ScatterToWild: 4, WildFreezed: 15 },
};

slot.variant(ostrival, 'freeze', freezing)
+ slot.variant(original, 'wildreels', changes)
+ slot.desktop(original + changes + { assets+: { OblundeExtendedWild: [] } }, 'wildreels-desktop')
