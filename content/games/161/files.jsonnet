// The sign wheel is added here, so that games derived from the theme play their spins without it.
(import 'kit/slot/slot.libsonnet').files((import 'game.libsonnet') + (import 'signs.libsonnet'))
