// For a phone, with the simple win display.
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/152/game.libsonnet', 'bramquist', import 'features.libsonnet')
