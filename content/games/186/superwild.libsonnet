// Tobbrick's super wild: a wild on the first reel with gifts on two other reels opens into a pillar that fills the
// reel for respins, in which every gift that lands freezes into a wild. The shipped game adds it in files.jsonnet,
// so that the games that tests build on game.libsonnet keep only the respins that they name.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

{
  local game = self,
  local rule = game.rules.featureRules.superWild,
  local stack = game.wins.stack('2', game.mascot),
  bonuses+: [{ id: rule.id, type: 'respin', is_skip_all: true }],
  ruleNotes+: ['A wild on the first reel with gifts on two other reels fills the reel for a respin. Gifts that land freeze into wilds, and each new one wins another respin.'],
  // A gift frozen into a wild.
  symbols+: { [std.toString(rule.frozenAs)]: slot.symbol.wild('🎁', kit.teal, 'FROZEN') },
  assets+: {
    // Both kinds of respins open with it.
    RespinFeature: game.popups.announcement('Respins!'),
    TobbrickFreezedSymbols: [],
    // The super wild opens into a pillar from its row, and the pillar then stays on the first reel.
    WildExtendedStart0: game.wins.expansion('2', -1),
    WildExtendedStart1: game.wins.expansion('2', 0),
    WildExtendedStart2: game.wins.expansion('2', 1),
    WildExtended: stack.loop,
    // A frozen gift covers its cell while the reel turns beneath it.
    FreezedWild: game.inCell({ frames: 30, children: [
      { use: 'Symbol' + rule.frozenAs },
      kit.at(kit.sparkle(16), 44, -40) { keys: [{ frame: 1, alpha: 0 }, { frame: 8, alpha: 1 }, { frame: 16, alpha: 0 }] },
      kit.at(kit.sparkle(12), -46, 34) { keys: [{ frame: 12, alpha: 0 }, { frame: 20, alpha: 1 }, { frame: 28, alpha: 0 }] },
    ] }),
  },
  counts+: { WildExtendedStart0: 2, WildExtendedStart1: 2, WildExtendedStart2: 2, FreezedWild: 15 },
  sounds+: { ExpandingWild: kit.sound.whoosh() },
}
