// Ombresk: cascading wins on twenty lines, with a wild whose multiplier grows from fall to fall, and a sign wheel
// that a super wild on the third reel spins, turning the signs of one element wild.
local slot = import '../slotrules.libsonnet';

// The twelve signs are the symbols 4 to 15, in four elements of three. The reels carry eight of them: the client
// draws the wild as 14 to 17 as its multiplier grows, and a marked sign as the sign plus 12, so the signs 4 and 5
// (marked as 16 and 17) and 14 and 15 stand only on the wheel.
local elements = [[4, 8, 12], [5, 9, 13], [6, 10, 14], [7, 11, 15]];
local onReels = std.range(6, 13);

slot.game {
  local game = self,
  id: 161,
  name: 'Ombresk',
  folder: 'games/ombresk/',
  badge: '16',
  cascades: true,
  lines: slot.payLines(20),
  symbols: [
    slot.symbol(slot.scatter, 'scatter', 2, 10, 50),
    slot.symbol(slot.wild, 'wild'),
    slot.symbol(game.superWild, 'wild'),
    slot.symbol(6, 'high', 40, 150, 750),
    slot.symbol(7, 'high', 25, 100, 400),
    slot.symbol(8, 'high', 20, 75, 250),
    slot.symbol(9, 'high', 15, 50, 150),
    slot.symbol(10, 'low', 8, 25, 100),
    slot.symbol(11, 'low', 6, 20, 75),
    slot.symbol(12, 'low', 4, 15, 50),
    slot.symbol(13, 'low', 4, 10, 40),
  ] + [slot.symbol(sign + game.markOffset, 'wild') { isVariant:: true } for sign in onReels],
  // The third reel is longer where it carries the super wild, so that the wheel turns about once in 50 spins.
  local reel(index, wilds) =
    local stretch = if index == 2 && game.has('signs') then game.superWildStretch else 1;
    slot.strip(index, [[run[0], run[1] * stretch] for run in [
      [slot.scatter, 1],
      [slot.wild, wilds],
      [6, 3],
      [7, 3],
      [8, 4],
      [9, 4],
      [10, 5],
      [11, 5],
      [12, 6],
      [13, 6],
    ]] + if stretch > 1 then [[game.superWild, 1]] else []),
  // Fewer wilds pay for the multiplier and the sign wheel.
  wilds:: if game.has('multiplier') then [0, 1, 0, 1, 4] else [0, 2, 3, 2, 2],
  superWild:: 3,
  superWildStretch:: 4,
  markOffset:: 12,
  strips: std.mapWithIndex(reel, game.wilds),

  enabled:: ['multiplier', 'signs'],
  featureRules:: {
    // What a line with a wild is multiplied by on the first, second, third and every later board of a spin. The client
    // draws the wild as symbol 14, 15 and 16 for the factors 3, 4 and 5.
    multiplier: { kind: 'wildMultiplier', factors: [2, 3, 4, 5] },
    // The super wild on the third reel: the server picks an element, and its signs on the reels are sent marked and
    // pay as wilds.
    signs: { kind: 'elementWilds', trigger: game.superWild, reel: 2, elements: elements, markOffset: game.markOffset, marks: 2 },
  },
}
