// The box office is added here, beside the theme.
(import 'kit/slot/slot.libsonnet').files((import 'game.libsonnet') + (import 'tickets.libsonnet'))
