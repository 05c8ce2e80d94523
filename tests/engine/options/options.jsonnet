// Ostrival with plain art for the games whose prize the server chooses at the start: "test/options/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local sectors = ['7', '10', '7 x3', '7', '12', '15', '7', '10 x2', '10', '12'];
local curtain = kit.named('mcCurtain', kit.timeline([['closing', 4], ['content', 6]], [kit.slab(1400, 800, kit.red, 0)]), 0, 0);
local curtainWheel = {
  frames: 30,
  labels: [['wheel', 12]],
  children: slot.bonus.centered([
    kit.named('mcWheelContainer', [kit.named('mcWheel', kit.wheel(sectors, 200))], 0, -40),
    kit.named('txtWin', kit.title('', 40, 600), 0, 200),
    kit.named('btnSpin', kit.button('SPIN'), 0, 260),
    kit.named('popupIntro', kit.timeline([['shown', 6]], [kit.window(500, 200, 'CURTAIN WHEEL')]), 0, -40),
    curtain,
  ]),
};

slot.variant(
  import 'games/151/game.libsonnet',
  'options',
  slot.bonus.game(61, 'PudrickBonus3', 'curtain', curtainWheel)
  + slot.bonus.game(62, 'PudrickBonus3', 'bare', curtainWheel {
    labels: [],
    children: [if std.objectHas(child, 'name') && child.name == 'mcCurtain' then child { labels: [] } else child for child in super.children],
  })
)
