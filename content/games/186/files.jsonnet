(import 'kit/slot/slot.libsonnet').files((import 'game.libsonnet') + (import 'superwild.libsonnet'))
