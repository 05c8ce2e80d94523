// Ombresk with its sign wheel and gift spins: "test/ombresk/config".
local slot = import 'kit/slot/slot.libsonnet';

local original = import 'games/161/game.libsonnet';

slot.variant(original, 'ombresk', (import 'games/161/signs.libsonnet') + {
  bonuses: [{ id: 10, type: 'freeSpin' }],
  assets+: { FreeRotationResults: original.assets.GiftRotationResults },
})
