(import 'kit/slot/slot.libsonnet').files(import 'game.libsonnet')
