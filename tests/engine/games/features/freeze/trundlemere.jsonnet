// Tobbrick on six reels with respins under id 3 in which wilds (1) and unicorns (3) freeze, a first reel of unicorns
// stands as a stack, and a rainbow stops each reel after the first: "test/trundlemere/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local tobbrick = import 'games/186/game.libsonnet';
local square = { rect: kit.box(80, 80), fill: '#48f' };
local reelHigh(frames) = { frames: frames, children: [{ rect: kit.box(140, 400), fill: '#fa4' }] };
local frame(rows) = { frames: 10, children: [{ rect: kit.box(140, 130 * rows), stroke: ['#fff', 4] }] };

slot.variant(tobbrick, 'trundlemere', {
  rules+: {
    reels: 6,
    strips: kit.times(6, function(reel) [5, 6, 7, 8, 9, 10, 1, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10, 1, 1, 3]),
    lines: [line + [line[4]] for line in super.lines],
  },
  bonuses: [{ id: 3, type: 'respin', is_skip_all: true }],
  assets+: {
    Slots: super.Slots,
    TrundlemereFreezeSymbolsFeature: [],
    SymbolRegular1: { frames: 20, children: [square] },
    SymbolRegular3: { frames: 20, children: [square] },
    SymbolStack3: reelHigh(20),
    ReelAnimation: reelHigh(24) { labels: { rotating: 8, init_frame: 16 } },
    FeatureFrame1: frame(1),
    FeatureFrame2: frame(2),
    FeatureFrame3: frame(3),
  },
  counts+: { SymbolRegular1: 18, SymbolRegular3: 18, ReelAnimation: 2, FeatureFrame1: 12, FeatureFrame2: 6, FeatureFrame3: 6 },
})
