// Ostrival with feature symbol 17, its spent form 18 and the wild figures 14 to 16, and the art of the collect-to-wild
// free spins: "test/pillowick/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local original = import 'games/151/game.libsonnet';
local square = { rect: kit.box(80, 80), fill: '#48f' };

slot.variant(original, 'pillowick', {
  local game = self,
  symbols+: { ['' + id]: slot.symbol.letter('' + id, kit.purple) for id in std.range(12, 18) },
  bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 10]],
  assets+: {
    // Each count's label, three frames after the last.
    FreespinsPillowickFeature: { frames: 37, labels: { ['pillowick' + count]: 1 + 3 * count for count in std.range(0, 12) }, children: [{ name: 'pillowPanel', rect: [0, 0, 100, 300], fill: '#a3c' }] },
    CollectPillowick: game.inCell({ frames: 8, children: [square] }),
  } + {
    ['PillowickToWild_' + figure + '_' + row]: game.inCell({ frames: 12, labels: { intro: 1, loop_start: 3, loop_end: 6, transforming: 8 }, children: [square] })
    for figure in [3, 4, 5]
    for row in [0, 1, 2]
  },
  counts+: { ['PillowickToWild_' + figure + '_' + row]: 5 for figure in [3, 4, 5] for row in [0, 1, 2] },
  sounds+: { [name]: kit.sound.thud() for name in ['featureCollectPillowick', 'featurePlusOne', 'featurePlusOnePillowick', 'featurePillowickToWild'] },
})
