// For the desktop, with the default win display and the mover with fixed strips.
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet') + (import 'features.libsonnet') + { mover: 'sequence' }, 'bramquist-desktop')
