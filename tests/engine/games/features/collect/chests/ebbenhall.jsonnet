// The symbol-set chooser with Ebbenhall's four chests in plain art: "test/ebbenhall/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x) = kit.named(name, kit.number('', 22, 90), x, 0);
local chests = { children: std.flattenArrays([[
  kit.named('mcChestEbbenhall' + n, { frames: 6, children: [kit.slab(80, 60, kit.blue)] }, 100 * n - 250, -50),
  field('txtCounterEbbenhall' + n, 100 * n - 250),
  field('txtCounterEbbenhallHighlight' + n, 100 * n - 250),
  kit.named('barMc' + n, { rect: [0, 0, 80, 8], fill: '#fff' }, 100 * n - 290, 30),
] for n in std.range(1, 4)]) };
local popup = [kit.named('featureCollect', kit.button('COLLECT'))];

slot.variant(
  import 'games/151/game.libsonnet',
  'ebbenhall',
  (import '../../common/art.libsonnet').symbolSets {
    assets+: {
      CollectEbbenhallFeature: chests,
      CollectEbbenhallFeatureB: chests,
      mc_fArrow_7_2: { frames: 60, children: [kit.slab(200, 20, kit.blue)] },
      popupCollect: popup,
      popupCollectAlt: popup,
    },
  }
)
