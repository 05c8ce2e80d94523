// The same for the desktop: "test/tobbrick-desktop/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet') + (import 'tobbrick.libsonnet'), 'tobbrick-desktop')
