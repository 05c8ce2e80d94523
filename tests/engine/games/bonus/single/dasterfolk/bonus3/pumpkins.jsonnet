// Ostrival with plain art for Dasterfolk's pumpkin patch and its click-me chooser: "test/pumpkins/config". Bonus 92 has
// no flying icon, and the caption of its picks no value; the chooser, 93, leads into the patch as bonus 3 and into the
// double wheel as bonus 4; 94 is the chooser with symbols that have neither a loop nor most reveals.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number('', 22, 110), x, y);
local kinds = { frames: 4, labels: { picks: 1, coins: 2, multiplier: 3, jackpot: 4 }, stop: true, children: [kit.slab(40, 40, kit.orange)] };
local target = kit.timeline(
  [
    ['up', 17],
    ['raised', 1],
    ['win', 3],
    ['set_win', 3],
    ['win_end', 1],
    ['win_pumpkin', 3],
    ['set_pumpkin_win', 3],
    ['win_pumpkin_end', 1],
    ['lose', 4],
    ['lose_end', 1],
    ['lose_pumpkin', 4],
    ['lose_pumpkin_end', 1],
  ],
  [
    kit.slab(100, 80, kit.green),
    kit.named('mcVegetable', kinds),
    kit.named('mcCaption', [field('txtValue'), field('txtValueCaption', 0, 24)]),
    kit.hitArea(100, 80) { name: 'mcHitarea' },
  ]
) { stop: true };
local caption(i, withValue=true) = kit.named('mcCharacterCaption' + i, {
  frames: 6,
  children: (if withValue then [kit.named('mcValue', [field('txtValue')])] else []) + [field('txtValueCaption', 0, 24)],
}, 1000, 200 + i * 150);
local character(i) = kit.named('mcCharacter' + i, { frames: 6, children: [kit.slab(80, 80, kit.pink)] }, 1100, 200 + i * 150);
local boardOf(picksValue=true) = kit.named('mcContainer',
                                           [kit.named('mcTarget' + i, target, 150 + (i % 3) * 130, 200 + std.floor(i / 3) * 120) for i in std.range(0, 5)]
                                           + [character(i) for i in std.range(0, 2)] + [caption(i, i != 0 || picksValue) for i in std.range(0, 2)]);
local popup = kit.named('mcPopup', [
  field('txtBet', 0, -60),
  field('txtCoins', 0, -30),
  field('txtMultiplier', 0, 0),
  field('txtTotalWin', 0, 30),
  kit.named('btnCollect', kit.button('COLLECT'), 0, 90),
], 640, 300);
local sceneOf(board) = { frames: 9, labels: { intro: 1, init: 4, stop: 8 }, children: [board, popup] };
local scene = sceneOf(boardOf());
local flying = { frames: 8, children: [kit.named('mcVegetable', kinds)] };
local reveals = std.flattenArrays([[[state + '_' + kind, 3], [state + '_' + kind + '_end', 1]] for state in ['win', 'lose'] for kind in ['3', '4', 'coins']]);
local clickMeOf(labels) = kit.timeline(labels, [
  kit.slab(100, 80, kit.purple),
  kit.named('mcWinValue', [field('txtWinValue')]),
  kit.hitArea(100, 80) { name: 'mcHitarea' },
]) { stop: true };
local clickMe = clickMeOf([['intro', 3], ['loop_start', 4], ['loop_end', 1]] + reveals);
local wheel(name, count, radius, tone) =
  kit.named(name, [kit.disc(radius, tone)] + kit.ring(count, radius - 30, function(k) kit.named('mcSector' + k, [kit.star()])));
local wheels = { stop: true, children: [
  wheel('mcBigWheel', 8, 200, kit.blue),
  wheel('mcSmallWheel', 5, 120, kit.red),
  kit.named('mcWinAnimation', kit.ring(5, 90, function(k) kit.named('mcWinSector' + k, [kit.glow(40)]))) { during: 2 },
] };
local wheelScene = {
  frames: 24,
  labels: { intro: 3, init: 8, stop: 20 },
  children: slot.bonus.centered([{ name: 'mcContainer', from: 'init', frames: 15, children: [kit.named('mcWheel', wheels)] }]),
};

slot.variant(
  import 'games/151/game.libsonnet',
  'pumpkins',
  slot.bonus.game(91, 'DasterfolkBonus3', 'pumpkins', scene, movie={ exports: { mcFlyingVegetable: flying } })
  + slot.bonus.game(92, 'DasterfolkBonus3', 'bare', sceneOf(boardOf(picksValue=false)))
  + slot.bonus.game(3, 'DasterfolkBonus3', 'patch', scene, movie={ exports: { mcFlyingVegetable: flying } })
  + slot.bonus.game(4, 'DasterfolkBonus4', 'wheel', wheelScene)
  + slot.bonus.game(93, 'DasterfolkClickMeBonus', 'clickme', { frames: 1, children: [] }, movie={ exports: { ClickMeSymbol_mc: clickMe } })
  + slot.bonus.game(94, 'DasterfolkClickMeBonus', 'unlooped', { frames: 1, children: [] }, movie={ exports: { ClickMeSymbol_mc: clickMeOf([['intro', 3], ['win_coins', 3], ['win_coins_end', 1]]) } })
)
