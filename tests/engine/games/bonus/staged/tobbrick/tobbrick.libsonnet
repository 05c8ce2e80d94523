// Tobbrick's bonus for the tests, under id 5 and without its sounds.
local slot = import 'kit/slot/slot.libsonnet';

slot.bonus.game(5, 'TobbrickBonus', 'tobbrick', (import 'games/186/sweets.libsonnet').scene)
