// The same for the desktop: "test/wistrane2-desktop/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet') + (import 'wistrane2.libsonnet')('dice'), 'wistrane2-desktop')
