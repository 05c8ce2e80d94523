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

// Tobbrick with respins under id 2 in which wilds freeze and all-wild reels stand as stacks, for "test/vormanda-respins/config".
// Its wild for the feature is symbol 1.
local tobbrick = import 'games/186/game.libsonnet';
local vormanda = {
  bonuses: [{ id: 2, type: 'respin', is_skip_all: true }],
  assets+: {
    VormandaSymbolFeature: [],
    SymbolRegular1: { frames: 20, children: [square] },
    Symbol1ToWild: { frames: 12, children: [square] },
    StackAniIntro1: reelHigh(12),
    StackSymbol1: reelHigh(20),
  },
  counts+: { SymbolRegular1: 15, Symbol1ToWild: 15, StackAniIntro1: 4, StackSymbol1: 4 },
};

// Tobbrick with respins under id 2 in which its wild expands on the first reel and wilds freeze, for
// "test/tobbrickfreeze/config". Two frozen-wild clips are too few for a run, so a phone makes more.
local expanding = {
  bonuses: [{ id: 2, type: 'respin', is_skip_all: true }],
  assets+: {
    TobbrickFreezedSymbols: [],
    WildExtendedStart0: reelHigh(12),
    WildExtendedStart1: reelHigh(12),
    WildExtendedStart2: reelHigh(12),
    WildExtended: reelHigh(20),
    FreezedWild: { frames: 20, children: [square] },
  },
  counts+: { FreezedWild: 2 },
};

// Tobbrick with respins under id 3 in which its symbol 4 freezes, and free spins under id 2, for "test/yarvessa/config".
local yarvessa = {
  bonuses: [{ id: 3, type: 'respin', is_skip_all: true }, { id: 2, type: 'freeSpin' }],
  assets+: {
    FreeRotationStart: slot.freeSpins.startWindow(tobbrick, 'YOU HAVE WON', 'Symbol1', 'Good luck!'),
    FreeRotationResults: tobbrick.assets.GiftRotationResults,
    YarvessaFreezeSymbolsFeature: [],
    SymbolRegular4: { frames: 20, children: [square] },
    SymbolStackIntro4: reelHigh(20) { labels: { respins: 10 } },
  },
  counts+: { SymbolRegular4: 15, SymbolStackIntro4: 5 },
};

slot.variant(ostrival, 'freeze', freezing)
+ slot.variant(tobbrick, 'yarvessa', yarvessa)
+ slot.variant(tobbrick, 'tobbrickfreeze', expanding)
+ slot.variant(tobbrick, 'vormanda-respins', vormanda)
+ slot.variant(original, 'wildreels', changes)
+ slot.desktop(original + changes + { assets+: { OblundeExtendedWild: [] } }, 'wildreels-desktop')
