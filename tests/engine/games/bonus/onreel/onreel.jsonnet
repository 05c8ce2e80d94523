// Ostrival with plain art for the two pick games played on the reels: "test/onreel/config". Bonus 83's cells have no
// caption run.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local text = kit.named('mcText', [kit.named('txtValue', kit.number('', 22, 110))]);
local klenmarCell = kit.timeline([['in', 3], ['loop_start', 3], ['loop_end', 1], ['text', 4], ['end', 1, 'stop']], [kit.slab(100, 80, kit.blue), text]);
local tuvessleItem = kit.timeline([['in', 3], ['enable', 1], ['loop_start', 3], ['loop_end', 1], ['result', 4], ['collect', 1, 'stop']], [kit.slab(100, 80, kit.green), text]);
local reels(cell) = [
  kit.named('mcReel' + reel, [kit.named('mcCell' + row, cell, 0, row * 110) for row in std.range(0, 2)], 200 + reel * 160, 100)
  for reel in std.range(0, 4)
];

slot.variant(
  import 'games/151/game.libsonnet',
  'onreel',
  slot.bonus.game(81, 'KlenmarBonus2', 'klenmar', reels(klenmarCell))
  + slot.bonus.game(82, 'TuvessleBonus2', 'tuvessle', reels([kit.named('mcAnimation', tuvessleItem)]))
  + slot.bonus.game(83, 'KlenmarBonus2', 'captionless', reels(kit.timeline([['in', 3], ['loop_start', 3], ['loop_end', 1]], [kit.slab(100, 80, kit.blue), text])))
)
