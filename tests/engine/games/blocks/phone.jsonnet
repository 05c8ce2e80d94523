// The configuration "test/boards/config".
(import 'kit/slot/slot.libsonnet').variant(import 'games/171/game.libsonnet', 'boards', import 'boards.libsonnet')
