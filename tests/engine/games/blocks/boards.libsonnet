// Renquish with the other pick boards as further bonuses. Their art is plain, but has every part that they look for.
local kit = import 'kit/kit.libsonnet';
local boards = import 'kit/slot/boards.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number(''), x, y);
local targets(sections, children) =
  boards.targets(kit.timeline(boards.hover + sections, [kit.slab(100, 80, kit.blue)] + children), 4, 4, 130, 0);
local scene(children) = kit.timeline([['intro', 6], ['init', 6], ['stop', 1, 'stop']], slot.bonus.centered(children));
local pictures(name) = kit.named(name, kit.frames(kit.times(4, function(i) kit.star(10 + 4 * i))));

// The amount's field enters only at the label that mentions it.
local prizeBoard(decoration) = scene([
  kit.named('mcContainer', targets([
    section
    for kind in boards.prizeKinds
    for section in [['win' + kind, 4], [kind + '_value', 8]] + boards.results([kind], 0, 8)[1:]
  ], [
    pictures(decoration),
    kit.named('mcText', [field('txtValue')]) { during: [[kind + '_value', 'lose' + kind + '_end'] for kind in boards.prizeKinds] },
  ]) + [kit.named('mcStatusBar', [field('txtWin', -200), field('txtPicks'), field('txtMultiplier', 200)], 0, 120)]),
  kit.named('mcPopupOutro', boards.outro('YOU WIN', kit.night, kit.red)),
]);

local spinTargets = targets(boards.results(['_multiplier', '_freespins', '_collect'], 12, 8), []);
local skedwyn = scene([kit.named('mcSymbol' + row, [kit.star()], 300, row * 100 - 100) for row in [0, 1, 2]] + [
  kit.named('mcContainer', { frames: 30, children: spinTargets + [
    kit.named('mcFreespins', [field('txtFreespins')], -100, 120),
    kit.named('mcMultiplier', [field('txtMultiplier')], 100, 120),
  ] }),
]);
local orvendel = [
  kit.named('mcIntro', kit.spin(kit.star()), 0, -120),
  kit.named('mcContainer', spinTargets),
  kit.named('mcStatusBar', [field('txtFreespins', -100), field('txtMultiplier', 100)], 0, 120),
];

slot.freeSpins.won {
  rules+: { featureRules+: { freeSpins: { id: 5, symbol: 1, spins: [8, 12, 20], multiplier: 1 } } },
}
+ slot.bonus.game(6, 'Pennivale2Bonus', 'apples', prizeBoard('mcAppleType'))
+ slot.bonus.game(7, 'MorviqueBonus', 'masks', prizeBoard('mcMask'))
+ slot.bonus.game(8, 'SkedwynBonus4', 'skedwyn', skedwyn, sounds={ bonus_over: kit.sound.click() })
+ slot.bonus.game(9, 'OrvendelBonus', 'orvendel', scene(orvendel + [kit.named('mcPopup', [kit.named('btnBegin', kit.button('BEGIN'))])]))
+ slot.bonus.game(11, 'OrvendelBonus', 'bare', scene(orvendel))
+ slot.bonus.game(12, 'SkedwynBonus4', 'empty', scene([]))
