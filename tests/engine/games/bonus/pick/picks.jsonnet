// Ostrival, whose own pick bonus is a DrosselBonus, with plain art for the other pick games and a second Drossel board: "test/picks/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number('', 22, 110), x, y);
local caption(holder, name) = kit.named(holder, [field(name)]);
local pictures(name, count) = kit.named(name, { frames: count });
local outro(name, amount) = kit.named(name, [field(amount, -100), kit.named('btnCollect', kit.button('COLLECT'), 100, 0)], 0, 170);
local run(label) = [[label, 4], ['update_' + label, 6], [label + '_end', 1]];
local target(sections, hitZone, children) = kit.timeline(
  [['out', 1], ['rolling_over', 2], ['over', 1], ['rolling_out', 2], ['rolling_end', 1]] + sections,
  [kit.slab(90, 50, kit.blue), kit.hitArea(90, 50) { name: hitZone }] + children
);
local board(item, count, prefix, first, rest) =
  slot.bonus.centered([kit.at(each, 0, -50) for each in kit.pickBoard(item, count, 5, 100, 60, prefix, first)] + rest);
local afterIntro(children) = { frames: 20, labels: { init: 8 }, children: [kit.named('mcContainer', children) { from: 'init' }] };

local chest = target(run('good') + run('bad'), 'mcHitZone', [caption('mcWinTxt', 'txtWin'), pictures('mcGem', 4)]);
local plate = target(run('good') + run('bad0') + run('bad1'), 'mcHitzone', [caption('mcText', 'txtWin'), pictures('mcIcon', 12)]);
local case = target([['start', 10], ['end', 1]], 'mcHitZone', [caption('mcText', 'txtCaption')]);
// A Drossel rock whose caption stays on both faces, so that a losing value shows its own.
local rock = target(run('good') + run('bad'), 'hitArea', [caption('mcText', 'txtValue')]);
local fails = kit.timeline([['fail' + count, 1] for count in std.range(0, 3)], []);
local totals = [field('txtTotalWin', -300, 170), field('txtPicks', 300, 170), outro('popupOutro', 'txtTotalWin')];

slot.variant(
  import 'games/151/game.libsonnet',
  'picks',
  slot.bonus.game(21, 'FemberloBonus', 'chests', board(chest, 25, 'mcChest', 1, totals))
  + slot.bonus.game(22, 'TraskellBonus', 'cases', afterIntro(board(case, 6, 'mcEffect', 1, totals)))
  + slot.bonus.game(24, 'TraskellBonus', 'sparse', afterIntro(board(case, 6, 'mcEffect', 1, totals[:2] + [
    kit.named('popupOutro', [field('txtTotalWin')]),
  ])) { labels: { board: 8 }, children: [super.children[0] { from: 'board' }] })
  + slot.bonus.game(25, 'DrosselBonus', 'rocks', board(rock, 10, 'mcTarget', 0, [
    field('txtTotalWin', -300, 170),
    kit.named('mcFails', fails, 300, 170),
    outro('mcOutro', 'TxtWinBonusGame'),
    kit.named('mcIntro', [kit.named('btnStart', kit.button('START'))]),
  ]))
  + slot.bonus.game(23, 'CrandolphBonus', 'plates', [kit.named('mcIntro', afterIntro(
    board(plate, 6, 'mcPlate', 0, [field('txtWin', -300, 170), field('txtPicks', 300, 170), outro('mcOutro', 'txtWin')])
  ))])
)
