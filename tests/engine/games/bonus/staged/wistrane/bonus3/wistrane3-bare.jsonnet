// The same with jars that have no result runs: "test/wistrane3-bare/config".
local jars = import 'games/195/jars.libsonnet';
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local bare = kit.timeline([['up', 1, 'stop'], ['over', 1, 'stop']], [kit.disc(62, kit.night)]);
local scene = jars.scene(6, bare);

slot.variant(import 'games/151/game.libsonnet', 'wistrane3-bare', slot.bonus.game(5, 'WistraneBonus3', 'jarsbare', scene))
