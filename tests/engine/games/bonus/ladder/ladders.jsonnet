// Ostrival with plain art for the four ladder games: "test/ladders/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number('', 22, 110), x, y);
local outro(name) = kit.named(name, [field('txtWin', -100), kit.named('btnCollect', kit.button('COLLECT'), 100, 0)], 0, 170);
local face(tone) = kit.slab(90, 50, tone);
local title = kit.named('mcTitle', [field('txtValue')]);

// Items, tubes and discs.
local usual(hit) = kit.timeline(
  [['out', 1], ['rolling_over', 2], ['over', 1], ['rolling_out', 2], ['good', 3], ['txt', 3], ['good_end', 1], ['bad', 4], ['bad_end', 1]],
  [face(kit.blue)] + (if hit then [kit.hitArea(90, 50) { name: 'hit' }] else []) + [title]
);
local sindraloItem = kit.timeline(
  [['idle', 1], ['over_start', 2], ['over_end', 2], ['out_end', 3], ['bad_end', 1], ['good_start', 2], ['text', 2], ['good_end', 1]],
  [face(kit.green), title]
);
local row(item, prefix, count, during) =
  [kit.named(prefix + i, item, (i - (count + 1) / 2) * 110, 0) { during: during } for i in std.range(1, count)];
local numberedBoard(item, prefix, stages, count, withStage, rest=[]) = {
  frames: stages,
  stop: true,
  children: std.flattenArrays([row(item, prefix + (if withStage then std.toString(s) else ''), count, s) for s in std.range(1, stages)]) + rest,
};
local intro(showLabel) = kit.named('mcIntro', kit.timeline([['begin', 4], [showLabel, 4], ['leave', 2]], [face(kit.purple)]));

// Clabbert: the hint clip shows the item of each stage on a frame of its own.
local hintLabels = std.flattenArrays([[['mcItem' + s + i, (s - 1) * 4 + i] for i in std.range(1, 4)] for s in std.range(1, 4)]);
local idea = kit.named('idea', { frames: 6, children: [kit.named('items', { frames: 16, labels: hintLabels, stop: true, children: [face(kit.orange)] })] }, 0, -90);
local clabbert = [
  kit.named('mcUI', numberedBoard(usual(true), 'mcItem', 4, 4, true, [idea])),
  field('txtTotalWin', -300, 120),
  outro('popupOutro'),
];

local sindralo = [
  kit.named('mcBonus', numberedBoard(sindraloItem, 'mcItem', 4, 4, false, [
    kit.named('mcMouseDisable1', kit.hitArea(500, 60)),
    field('txtTotalWin', -300, 120),
  ])),
  intro('showBonus'),
  outro('mcPopupOutro'),
];

local bacterium = kit.named('mcBacterium', kit.timeline([['rest', 1], ['good', 3], ['end_good', 1], ['bad', 3], ['end_bad', 1]], [face(kit.red)]), 0, -90);
local tuvessle = [
  kit.named('mcBonus', numberedBoard(usual(false), 'mcTube', 5, 5, false, [bacterium, field('txtTotalWin', -300, 120), outro('popupOutro')])),
  intro('show_bonus'),
];

// Trevalde: the board plays from stage to stage, and the next discs appear at "reset".
local trevaldeSections(withReset) = [['stage1', 1, 'stop']] + std.flattenArrays([
  [['move' + s, 2]] + (if withReset then [['reset' + s, 2]] else [['wait' + s, 2]]) + [['stage' + s, 1, 'stop']]
  for s in std.range(2, 5)
]);
local discsDuring(s, withReset) =
  (if s == 1 then [] else [(if withReset then 'reset' else 'wait') + s]) + ['stage' + s] + (if s < 5 then ['move' + (s + 1)] else []);
local trevaldeBoard(withReset) = kit.timeline(trevaldeSections(withReset), std.flattenArrays([
  row(usual(false), 'mcDisc' + s, 5, discsDuring(s, withReset))
  for s in std.range(1, 5)
]));
local dj = kit.named('mcDJ', kit.timeline([['idle', 4], ['idle_end', 1], ['good', 3], ['good_end', 1], ['bad', 3], ['bad_end', 1]], [face(kit.pink)]), 0, -90);
local trevalde(withReset) = [kit.named('mcUI', trevaldeBoard(withReset)), dj, field('txtTotalWin', -300, 120), outro('popupOutro')];

local scene(children) = slot.bonus.centered(children);

slot.variant(
  import 'games/151/game.libsonnet',
  'ladders',
  slot.bonus.game(31, 'ClabbertBonus', 'clabbert', scene(clabbert))
  + slot.bonus.game(32, 'SindraloBonus3', 'sindralo', scene(sindralo))
  + slot.bonus.game(33, 'TuvessleBonus4', 'tuvessle', scene(tuvessle))
  + slot.bonus.game(34, 'TrevaldeBonus4', 'trevalde', scene(trevalde(true)))
  + slot.bonus.game(35, 'TrevaldeBonus4', 'trevaldesparse', scene(trevalde(false)))
)
