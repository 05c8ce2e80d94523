// The doors-then-lamps pick for the tests, under id 5: three doors whose value names the free spins, then three lamps
// whose value is their number.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

// up 1, rising 2-5, over 6, win 7-9, set_win 10-12, win_end 13, lose 14-16, set_lose 17-19, lose_end 20.
local target(cover, value) = kit.timeline(
  [['up', 1], ['rising', 4], ['over', 1], ['win', 3], ['set_win', 3], ['win_end', 1], ['lose', 3], ['set_lose', 3], ['lose_end', 1]],
  [
    kit.named('mcHitarea', kit.hitArea(150, 200)) { keys: [{ frame: 1, alpha: 0 }] },
    kit.group([kit.panel(150, 200, kit.night), kit.emoji(cover, 80)]) {
      during: ['up', 'rising', 'over'],
      keys: [{ frame: 'up', scale: 1 }, { frame: 'over', scale: 1.1 }],
    },
    kit.group([kit.panel(150, 200, kit.yellow)]) { during: ['win', 'set_win', 'win_end'] },
    kit.group([kit.panel(150, 200, kit.grey)]) { alpha: 0.6, during: ['lose', 'set_lose', 'lose_end'] },
    kit.named('mcValue', value) { from: 'win' },
  ],
);
local door = target('🚪', kit.frames([kit.title(std.toString(v), 60) for v in [1, 2, 3, 4, 5]]));
local lamp = target('🪔', [kit.named('txtValue', kit.number('', 50, 120))]);

local level(title, t, extra=[]) = [kit.panel(900, 480, kit.night), kit.at(kit.title(title, 40), 0, -200)] + extra
                                  + [kit.named('mcTarget' + i, t, (i - 1) * 220, 20) for i in [0, 1, 2]];

local scene = kit.timeline(
  [['start', 1, 'stop'], ['intro', 4], ['init0', 4], ['level0', 1, 'stop'], ['intro1', 4], ['init1', 4], ['level1', 1, 'stop']],
  [slot.bonus.backdrop(kit.blue)] + slot.bonus.centered([
    kit.named('mcContainer0', { children: level('PICK A DOOR', door) }) { from: 'init0', to: 'level0' },
    kit.named('mcContainer1', { children: level('PICK A LAMP', lamp, [kit.named('bgBottom', kit.panel(900, 80, kit.purple), 0, 200)]) }) { from: 'init1' },
  ]),
);

slot.bonus.game(5, 'QuorlashBonus', 'quorlash', scene)
