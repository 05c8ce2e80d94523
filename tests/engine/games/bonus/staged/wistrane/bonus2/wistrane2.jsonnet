// Ostrival with the dice board under id 5. The configuration is "test/wistrane2/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'wistrane2', (import 'wistrane2.libsonnet')('dice'))
