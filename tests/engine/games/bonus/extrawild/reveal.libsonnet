// Hobrenth's reveal as a second bonus of Haskivo, id 5.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local symbols = kit.states([['symbol' + id, kit.scaled('Symbol' + id, 1.5)] for id in std.range(2, 10)]);
local reveal = kit.timeline([['start', 6], ['hidden', 10], ['shown', 10], ['end', 1, 'stop']], [
  kit.glow(150),
  kit.named('Symbols', symbols) { alpha: 0, keys: [{ frame: 'shown' }, { frame: 'shown+6', alpha: 1 }] },
]);
local scene = { children: slot.bonus.centered([kit.named('FreeRotationWild', reveal)]) };

slot.bonus.game(5, 'HobrenthBonus2', 'reveal', scene, sounds={ bonusGameIntro: kit.sound.sparkle() })
