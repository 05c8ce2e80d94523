// Ostrival with Juvrenne's mystery symbols 12 to 20 and its extra scatters 21 to 23, which turn into 24 to 26 once
// counted: "test/juvrenne/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local original = import 'games/151/game.libsonnet';
local square = { rect: kit.box(80, 80), fill: '#48f' };
local digits(name) = { name: name, frames: 3, stop: 1, children: [square] };

slot.variant(original, 'juvrenne', {
  local game = self,
  symbols+: { ['' + id]: slot.symbol.letter('' + id, kit.purple) for id in std.range(12, 27) },
  bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 3, 10]],
  assets+: {
    JuvrenneFeature: [],
    JuvrenneAdditionalSpinsFeature: [],
    WendropheFeature: [],
    FeatureSymbol: game.inCell({ frames: 12, children: [kit.glow(80)] }),
    FeatureSymbolAdditionalSpins: game.inCell({ frames: 15, children: [digits('mcSpinsCount'), digits('mcSpinsText')] }),
    FeatureAdditionalSpinsAnimation: game.inCell({
      frames: 30,
      labels: { intro: 1, loop: 8, boom: 12, update: 18 },
      children: [kit.star(20)],
    }),
  },
  counts+: { FeatureSymbol: 6, FeatureSymbolAdditionalSpins: 3, FeatureAdditionalSpinsAnimation: 3 },
  sounds+: { featureAnim: kit.sound.whirr(), featureAnimAdditional: kit.sound.whirr(), addFlash: kit.sound.thud() },
})
