// The same for the desktop: "test/quorlash-desktop/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet') + (import 'quorlash.libsonnet'), 'quorlash-desktop')
