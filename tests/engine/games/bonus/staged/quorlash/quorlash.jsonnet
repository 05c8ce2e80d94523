// Ostrival with the doors-then-lamps pick under id 5. The configuration is "test/quorlash/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.variant(import 'games/151/game.libsonnet', 'quorlash', import 'quorlash.libsonnet')
