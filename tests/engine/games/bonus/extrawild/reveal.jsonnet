// Haskivo with Hobrenth's reveal as a second bonus, id 5. The configuration is "test/reveal/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/179/game.libsonnet', 'reveal', import 'reveal.libsonnet')
