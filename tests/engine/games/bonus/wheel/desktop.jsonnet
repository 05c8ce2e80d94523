// Mirrowell for the desktop: "test/wheel-desktop/config".
(import 'kit/slot/slot.libsonnet').desktop(import 'games/197/game.libsonnet', 'wheel-desktop')
