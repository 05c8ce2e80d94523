// Ostrival with the three-part bonus of picked colours, wheels and results under id 5. The configuration is
// "test/vormanda/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'vormanda', import 'vormanda.libsonnet')
