// Ostrival for the desktop with Trevalde's strip of options: "test/options-desktop/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet') + slot.bonus.game(71, 'TrevaldeBonus2', 'strip', import 'strip.libsonnet'), 'options-desktop')
