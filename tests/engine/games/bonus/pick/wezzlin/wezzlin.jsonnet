// Ostrival with Wezzlin's meter and box pick, in plain art: "test/wezzlin/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local field(name, x=0, y=0) = kit.named(name, kit.number('', 22, 110), x, y);
local boxArt(opening) = kit.timeline(
  [['stop', 1, 'stop'], ['over', 3, 'stop'], ['out', 3, 'stop']] + opening,
  [kit.at(kit.slab(128, 120, kit.blue), 64, 60), kit.named('mcWinTxt', [field('txtWin')], 64, 60)]
);
// The last box lacks the frame that shows its text.
local box(n) = boxArt(if n < 20 then [['open', 4], ['txt', 4, 'stop']] else [['open', 8, 'stop']]);
local boxes = [kit.named('box' + (i + 1), box(i + 1), 140 * (i % 5) - 350, 130 * std.floor(i / 5) - 260) for i in std.range(0, 19)];
local intro = kit.named('intro', [kit.named('btnStart', kit.button('START'))]);
local outro = kit.named('outro', [field('tfResult', 0, -60), field('tfWin'), kit.named('BtnCollect', kit.button('COLLECT'), 0, 80)]);
local meter = { children: [
  { name: 'txtWezzlin', text: '' },
  { name: 'txtCard', text: '' },
  { name: 'txtBank', text: '' },
  { name: 'mcWezzlin', frames: 5 },
  { name: 'mcCard', frames: 6 },
  { name: 'mcBank', frames: 5, children: [{ name: 'mcShine', frames: 6 }] },
] };

slot.variant(
  import 'games/151/game.libsonnet',
  'wezzlin',
  { assets+: { CollectWezzlinFeature: meter } }
  + slot.bonus.game(3, 'GrindomeBonus2', 'boxes', kit.timeline([['intro', 12]], slot.bonus.centered(boxes + [intro, outro])))
)
