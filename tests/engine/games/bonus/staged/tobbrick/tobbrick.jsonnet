// Ostrival, whose free spins take the hand-over, with the items-and-wheels bonus under id 5. The configuration is
// "test/tobbrick/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'tobbrick', import 'tobbrick.libsonnet')
