// Kastiloo with symbols up to 20, free spins under id 2 and Yarvessa's chariots, for "test/chariots/config": in a file
// of its own, since its symbols make a library of their own.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local square = { rect: kit.box(80, 80), fill: '#48f' };
local original = import 'games/152/game.libsonnet';

// A chariot turns the cell of each reel as it passes the frame of that reel's label.
local turning(reel) = { name: 'mcReel' + reel, frames: 8, stop: 1, children: [square] };
local chariot = {
  frames: 24,
  labels: { ['mcReel' + reel]: 2 + 4 * reel for reel in std.range(0, 4) },
  children: [turning(reel) for reel in std.range(0, 4)],
};
local chariots = {
  symbols+: { ['' + id]: slot.symbol.letter('' + id, kit.purple) for id in std.range(11, 20) },
  bonuses+: [{ id: 2, type: 'freeSpin' }],
  assets+: {
    YarvessaChariotFeature: [],
    FreeRotationStart: slot.freeSpins.startWindow(original, 'YOU HAVE WON', 'Symbol1', 'Good luck!'),
    FreeRotationResults: original.assets.GiftRotationResults,
  } + { ['ChariotAnimationOnReel_' + reel]: chariot for reel in std.range(0, 2) },
};

slot.variant(original, 'chariots', chariots)
