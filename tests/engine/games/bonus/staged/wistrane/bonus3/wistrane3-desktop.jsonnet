// The same for the desktop: "test/wistrane3-desktop/config".
local jars = import 'games/195/jars.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet') + slot.bonus.game(5, 'WistraneBonus3', 'jars', jars.scene(6)), 'wistrane3-desktop')
