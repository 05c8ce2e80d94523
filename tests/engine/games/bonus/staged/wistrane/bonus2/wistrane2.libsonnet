// The dice board for the tests, under id 5: twenty stars in two rows, the die, and the four fields of the status bar.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local STARS = 20;
local starAt(n) = [60 + ((n - 1) % 10) * 75, 110 + std.floor((n - 1) / 10) * 160];
local FIELDS = [[74, 458], [228, 452], [431, 452], [634, 452]];

local faces = kit.frames([kit.title(std.toString(f), 44) for f in std.range(1, 6)]);
// up 1, rising 2-4, over 5, throw 6-9, set_in 10-13, set_out 14-17, landed 18.
local die = kit.timeline(
  [['up', 1], ['rising', 3], ['over', 1], ['throw', 4], ['set_in', 4], ['set_out', 4], ['landed', 1]],
  [
    kit.named('mcHitarea', kit.hitArea(110, 110)) { keys: [{ frame: 1, alpha: 0 }] },
    kit.panel(100, 100, kit.yellow),
    kit.named('mcStatic', faces) { during: ['up', 'rising', 'over', 'set_out', 'landed'] },
    kit.named('mcIn', faces) { during: ['throw', 'set_in'] },
    kit.named('mcOut', faces) { x: 30, during: ['set_in'] },
  ],
);

local star(n) = kit.timeline([['rest', 1], ['shine', 6]], [kit.group(kit.star(28, kit.yellow)) { keys: [{ frame: 1, scale: 1 }, { frame: 7, scale: 1.5 }] }]);

local board = kit.timeline(
  [['star0', 3]] + [['star' + n, if n < STARS then 3 else 1] for n in std.range(1, STARS)],
  [kit.at(kit.panel(800, 520, kit.night), 400, 260)]
  + [kit.named('mcStar' + n, star(n), starAt(n)[0], starAt(n)[1]) for n in std.range(1, STARS)]
  + [kit.named('mcCharacter', kit.emoji('🦊', 50)) { keys: [{ frame: 'star0', x: 20, y: 40 }] + [{ frame: 'star' + n, x: starAt(n)[0], y: starAt(n)[1] - 30 } for n in std.range(1, STARS)] }]
  + [kit.named('mcDice', die, 700, 300)]
  + [kit.named('mcCaption' + i, [kit.named('txtValue', kit.number('', 28, 140))], FIELDS[i][0], FIELDS[i][1]) for i in [0, 1, 2, 3]]
  + [kit.named('mcBoom' + i, kit.timeline([['boom', 6]], [kit.glow(40)]), FIELDS[i][0], FIELDS[i][1]) for i in [0, 1, 2, 3]],
);

local flying(art) = kit.timeline([['fly', 8]], [art]);

local scene = kit.timeline(
  [['stop', 1, 'stop'], ['intro', 4], ['init', 4], ['end', 1, 'stop']],
  [slot.bonus.backdrop(kit.teal)] + slot.bonus.centered([
    kit.named('mcContainer', board, -400, -260) { from: 'init' },
    kit.named('mcPopup', kit.title('UNUSED', 40)),
  ]),
);

// `withFlights` false leaves out the flying clips.
function(name, withFlights=true)
  slot.bonus.game(5, 'WistraneBonus2', name, scene, movie={ exports: if withFlights then {
    mcFlyingStar: flying(kit.star(20, kit.yellow)),
    mcFlyingDice: flying(kit.panel(40, 40, kit.yellow)),
  } else {} })
