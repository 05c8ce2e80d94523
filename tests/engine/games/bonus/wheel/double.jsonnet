// Oblunde with a double wheel as a further bonus. The configuration is "test/doublewheel/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local wheel(name, count, radius, tone) =
  kit.named(name, [kit.disc(radius, tone)] + kit.ring(count, radius - 30, function(k) kit.named('mcSector' + k, [kit.star()])));
local wheels = { stop: true, children: [
  wheel('mcBigWheel', 8, 200, kit.blue),
  wheel('mcSmallWheel', 5, 120, kit.red),
  kit.named('mcWinAnimation', kit.ring(5, 90, function(k) kit.named('mcWinSector' + k, [kit.glow(40)]))) { during: 2 },
] };
local scene = {
  frames: 24,
  labels: { intro: 3, init: 8, stop: 20 },
  children: slot.bonus.centered([{ name: 'mcContainer', from: 'init', frames: 15, children: [kit.named('mcWheel', wheels)] }]),
};

slot.variant(import 'games/193/game.libsonnet', 'doublewheel', slot.bonus.game(9, 'DasterfolkBonus4', 'double', scene))
