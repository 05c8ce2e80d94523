// The clock and the symbol sets on the desktop: the configuration "test/features-desktop/config".
local art = import 'art.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet') + art.clock + art.symbolSets, 'features-desktop')
