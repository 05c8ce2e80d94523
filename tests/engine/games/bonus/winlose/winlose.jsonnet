// Ostrival with plain art for Stromble's eggs and Imbrosh's letters: "test/winlose/config". Bonus 63 has eggs without
// their runs and an outro without its buttons.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number('', 22, 110), x, y);
local thingOf(labels, tone, extra) = kit.timeline(labels, [kit.slab(90, 50, tone), kit.named('mcTitle', [field('tfTitle')])] + extra) { stop: true };
local thing(tone, extra) = thingOf([['up', 1], ['rise', 2], ['over', 1], ['good', 4], ['good_end', 1], ['bad', 4], ['bad_end', 1]], tone, extra);
local board(prefix, item) = [kit.named(prefix + i, item, 340 + i * 110, 300) for i in std.range(1, 6)];
local popups = [
  kit.named('intro', [kit.slab(400, 200, kit.purple), kit.named('btnStart', kit.button('START'))], 640, 300),
  kit.named('outro', [
    field('tfResult', 0, -40),
    field('tfWin', 0, 0),
    kit.named('BtnCollect', kit.button('COLLECT'), -110, 60),
    kit.named('BtnExit', kit.button('EXIT'), 110, 60),
  ], 640, 300),
];
local buttonless = [popups[0], kit.named('outro', [field('tfResult', 0, -40), field('tfWin', 0, 0)], 640, 300)];

slot.variant(
  import 'games/151/game.libsonnet',
  'winlose',
  slot.bonus.game(61, 'StrombleBonus2', 'eggs', board('egg', thing(kit.orange, [])) + popups)
  + slot.bonus.game(62, 'ImbroshBonus2', 'letters', board('letter', thing(kit.green, [kit.hitArea(90, 50) { name: 'mouse' }])) + popups)
  + slot.bonus.game(63, 'StrombleBonus2', 'bare', board('egg', thingOf([['up', 1]], kit.orange, [])) + buttonless)
)
