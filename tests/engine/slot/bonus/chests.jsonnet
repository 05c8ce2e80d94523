// Ostrival with the tests' own bonus game, under two ids. The configuration is "test/chests/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local chest = kit.pickItem(kit.emoji('🎁', 130), kit.named('txtPrize', kit.title('', 44, 170)));
local scene(tone) = [slot.bonus.backdrop(tone)] + slot.bonus.centered(
  [kit.at(kit.title('PICK A CHEST', 56), 0, -150)] + kit.pickBoard(chest, 3, 3, 220, prefix='mcChest')
);

slot.variant(
  import 'games/151/game.libsonnet',
  'chests',
  slot.bonus.game(5, 'ChestBonus', 'chests', scene(kit.teal), { hide_reels: true }, { exports: { Spark: kit.sparkle() } })
  + slot.bonus.game(6, 'ChestBonus', 'vault', scene(kit.purple))
)
