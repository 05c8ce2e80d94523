// Tobbrick with Havelund's features: three fixed respins under id 2 in which its symbol 2 freezes and full reels
// stand as stacks, and free spins under id 3 with a fire on the reel whose top cell shows symbol 15:
// "test/havelund/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local tobbrick = import 'games/186/game.libsonnet';
local square = { rect: kit.box(80, 80), fill: '#48f' };
local reelHigh(frames) = { frames: frames, children: [{ rect: kit.box(140, 400), fill: '#fa4' }] };
local fire(reel) = kit.named('mcReel' + reel, reelHigh(6), reel * 148, 0) { from: 9 + reel };

slot.variant(tobbrick, 'havelund', {
  bonuses: [{ id: 2, type: 'respin_fixed', is_skip_all: true }, { id: 3, type: 'freeSpin' }],
  symbols+: { '15': slot.symbol.letter('15', kit.purple) },
  assets+: {
    Slots: super.Slots,
    HavelundRespinFeature: [],
    HavelundFreezeSymbolFeature: [],
    SymbolRegular2: { frames: 20, children: [square] },
    SymbolStack2: reelHigh(20),
    StackAniIntro2: reelHigh(12),
    HavelundFreespinFeature: {
      frames: 20,
      labels: { loop_spin_start: 2, loop_spin_end: 8 } + { ['mcReel' + reel]: 9 + reel for reel in std.range(0, 4) },
      children: [fire(reel) for reel in std.range(0, 4)],
    },
    HavelundFeatureIntro: reelHigh(15),
    HavelundFeatureOutro: reelHigh(15),
    ReelFireOutro: reelHigh(10),
    FreeRotationWin: { frames: 10, children: [{ name: 'free_spins_col', children: [{ name: 'free_spins_col_text_field', text: '', box: [80, 30] }] }] },
    FreeRotationResults: tobbrick.assets.GiftRotationResults,
  },
  counts+: { SymbolRegular2: 15, SymbolStack2: 5 },
  sounds+: { addFlash: kit.sound.thud(), featureAnim: kit.sound.whirr(), FeatureSymbolStop: kit.sound.thud() },
})
