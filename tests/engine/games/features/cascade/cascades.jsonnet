// Ombresk, which cascades, with free spins under bonus id 2, the set meter and the set sounds:
// "test/cascades/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local square(name, size=60) = { name: name, rect: kit.box(size, size), fill: '#fc4' };
local meter = {
  frames: 12,
  labels: { [std.toString(sets)]: sets + 1 for sets in std.range(1, 11) },
  stop: true,
  children: [square(null, 200), { name: 'mc_flash', frames: 6, stop: 1, children: [square(null, 40)] }],
};

local original = import 'games/161/game.libsonnet';
slot.variant(original, 'cascades', {
  bonuses: [{ id: 2, type: 'freeSpin' }],
  assets+: {
    VelquistFeature: meter,
    FreeRotationResults: original.assets.GiftRotationResults,
  },
  sounds+: { ['FreeSpinWin' + sets]: kit.sound.click() for sets in std.range(1, 11) },
})
