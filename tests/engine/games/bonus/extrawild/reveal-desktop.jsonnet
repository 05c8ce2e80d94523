// Haskivo for the desktop, where its gold panel shows, with Hobrenth's reveal as a second bonus, id 5:
// "test/reveal-desktop/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/179/game.libsonnet') + (import 'reveal.libsonnet'), 'reveal-desktop')
