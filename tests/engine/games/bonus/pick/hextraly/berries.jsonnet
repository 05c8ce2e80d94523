// Ostrival with plain art for Hextraly's berry pick: "test/berries/config". In bonus 72 the berries have no runs.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name) = kit.named(name, kit.number('', 22, 110));
local amount(name) = kit.named(name, [kit.named('txt_in', [field('txt_n')])]);
local berryOf(labels) = kit.timeline(labels, [kit.slab(80, 80, kit.red)]) { stop: true };
local berry = berryOf([['start', 1], ['good', 10], ['good_end', 1], ['bad', 10], ['bad_end', 1], ['good_disabled', 1]]);
local berriesOf(berry) = std.flattenArrays([
  [kit.named('ber_' + i, berry, ((i - 1) % 5 - 2) * 120, if i > 5 then 60 else -60), amount('txt_' + i) { x: ((i - 1) % 5 - 2) * 120, y: if i > 5 then 60 else -60 }]
  for i in std.range(1, 10)
]);
local sceneOf(berry) = [
  kit.named('mainTable', [kit.named('button_container', berriesOf(berry))], 640, 300),
  kit.named('introTable', [kit.slab(400, 200, kit.purple), kit.named('butStart', kit.button('START'))], 640, 300),
  kit.named('outroTable', [amount('txt_'), kit.named('btnCollect', kit.button('COLLECT'), 0, 70)], 640, 300),
];
local scene = sceneOf(berry);

slot.variant(
  import 'games/151/game.libsonnet',
  'berries',
  slot.bonus.game(71, 'HextralyBonus2', 'berries', scene)
  + slot.bonus.game(72, 'HextralyBonus2', 'unlabelled', sceneOf(berryOf([['start', 1], ['bad_end', 1]])))
)
