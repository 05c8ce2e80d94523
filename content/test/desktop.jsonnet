// Ostrival for the desktop device type: the configuration "test/desktop/config".
(import 'kit/slot/slot.libsonnet').desktop(import 'games/151/game.libsonnet', 'desktop')
