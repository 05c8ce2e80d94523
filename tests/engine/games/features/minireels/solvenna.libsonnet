// Kastiloo with free spins under bonus 3, scatter kinds 13 to 16, the little slots' results 19 to 24 and the art of
// the little slots, under that name and with those sounds of the feature.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local original = import 'games/152/game.libsonnet';
local square = { rect: kit.box(80, 80), fill: '#48f' };
local caption(name) = { name: name, children: [{ name: 'txtCaption', text: '', box: [80, 30] }] };

function(name, sounds) slot.variant(original, name, {
  local game = self,
  symbols+: { ['' + id]: slot.symbol.letter('' + id, kit.purple) for id in std.range(11, 24) },
  bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 3, 10]],
  assets+: {
    FreespinsSolvennaFeature: [],
    FreeRotationResults: original.assets.GiftRotationResults,
    popupCollectAlt: [{ name: 'btnStart', rect: kit.box(80, 80), fill: '#48f', x: 300, y: 300 }, { name: 'txtCount', text: '', box: [80, 30] }],
    AnimationSymbolFS: game.inCell({
      frames: 20,
      labels: { loop_start: 3, loop_end: 8, init: 12 },
      children: [{ name: 'mcReel' + reel, frames: 3, stop: 1, x: 25 * reel, children: [square] } for reel in [0, 1, 2]]
                + [caption('mcText0'), caption('mcText1')],
    }),
  },
  counts+: { AnimationSymbolFS: 5 },
  sounds+: { [name]: kit.sound.thud() for name in sounds },
})
