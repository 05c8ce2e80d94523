// The configuration "test/boards-desktop/config".
(import 'kit/slot/slot.libsonnet').desktop((import 'games/171/game.libsonnet') + (import 'boards.libsonnet'), 'boards-desktop')
