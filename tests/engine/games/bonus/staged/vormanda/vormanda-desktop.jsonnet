// The same for the desktop: "test/vormanda-desktop/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet') + (import 'vormanda.libsonnet'), 'vormanda-desktop')
