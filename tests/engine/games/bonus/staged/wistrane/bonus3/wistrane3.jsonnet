// Ostrival with the baskets and jars under id 5, on a shelf of six jars. The configuration is "test/wistrane3/config".
local jars = import 'games/195/jars.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'wistrane3', slot.bonus.game(5, 'WistraneBonus3', 'jars', jars.scene(6)))
