// The baskets and jars on a shelf of ten jars, enough to fill the big jar past its top: "test/wistrane3-shelf/config".
local jars = import 'games/195/jars.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'wistrane3-shelf', slot.bonus.game(5, 'WistraneBonus3', 'jars', jars.scene(10)))
