// Wistrane's Star Trail: the fox rolls a die and walks a trail of twenty stars; the star it lands on gives another
// roll, more free spins, a higher multiplier or coins, which fly into the bar below. The free spins then follow.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local STARS = 20;
// Row one runs to the right and row two back to the left, so that the trail winds.
local starAt(n) =
  local i = n - 1, row = std.floor(i / 10), column = if row == 0 then i % 10 else 9 - i % 10;
  [95 + column * 57, 125 + row * 170];
// The bar below the trail, evenly inside the panel.
local FIELDS = [[115, 452], [305, 452], [495, 452], [685, 452]];
local FIELD_NAMES = ['ROLLS', 'FREE SPINS', 'MULTIPLIER', 'COINS'];
// The prize types of the server, from 1: coins, multiplier, another roll, free spins.
local PRIZES = [['💰', kit.yellow], ['⚡', kit.purple], ['🎲', kit.teal], ['🌟', kit.pink]];

local faces = kit.frames([kit.title(std.toString(f), 54, 90) for f in std.range(1, 6)]);
// up 1, rising 2-4, over 5, throw 6-9, set_in 10-13, set_out 14-17, landed 18.
local die = kit.timeline(
  [['up', 1], ['rising', 3], ['over', 1], ['throw', 4], ['set_in', 4], ['set_out', 4], ['landed', 1]],
  [
    kit.named('mcHitarea', kit.hitArea(130, 130)) { keys: [{ frame: 1, alpha: 0 }] },
    kit.group([kit.glow(90, '#fff3b0')]) { during: ['over', 'throw', 'set_in'] },
    kit.group([kit.panel(110, 110, kit.yellow)]) {
      keys: [{ frame: 'up', scale: 1, rotation: 0 }, { frame: 'over', scale: 1.1 }, { frame: 'set_in', rotation: 180, scale: 1.2 }, { frame: 'landed', rotation: 360, scale: 1 }],
    },
    kit.named('mcStatic', faces) { during: ['up', 'rising', 'over', 'set_out', 'landed'] },
    kit.named('mcIn', faces) { during: ['throw', 'set_in'] },
    kit.named('mcOut', faces) { alpha: 0.4, y: 60, scale: 0.5, during: ['set_in'] },
    kit.at(kit.caption('ROLL', 22, 120), 0, 76),
  ],
);

// A star of its prize; landing on it makes it shine and burst.
local star(prize) = kit.timeline([['rest', 1], ['shine', 10]], [
  kit.group([kit.glow(46, '#fff3b0')]) { during: ['shine'] },
  kit.group([kit.star(34, PRIZES[prize - 1][1]), kit.emoji(PRIZES[prize - 1][0], 28)]) {
    keys: [{ frame: 1, scale: 1 }, { frame: 6, scale: 1.5, ease: 'backOut' }, { frame: 11, scale: 0.3, alpha: 0 }],
  },
]);

local trail(stars) = kit.timeline(
  [['star0', 3]] + [['star' + n, if n < STARS then 3 else 1] for n in std.range(1, STARS)],
  [
    kit.at(kit.panel(800, 520, kit.night), 400, 260),
    kit.at(kit.title('ROLL TO THE LAST STAR', 30, 600), 400, 36),
  ]
  + [kit.named('mcStar' + n, star(stars[n - 1]), starAt(n)[0], starAt(n)[1]) for n in std.range(1, STARS)]
  + [kit.named('mcCharacter', kit.emoji('🦊', 58)) {
    keys: [{ frame: 'star0', x: 30, y: 100 }] + [{ frame: 'star' + n, x: starAt(n)[0], y: starAt(n)[1] - 40, ease: 'quadOut' } for n in std.range(1, STARS)],
  }]
  + [kit.named('mcDice', die, 705, 190)]
  + [kit.at(kit.panel(140, 96, kit.blue), FIELDS[i][0], FIELDS[i][1] - 10) for i in [0, 1, 2, 3]]
  + [kit.at(kit.caption(FIELD_NAMES[i], 16, 130), FIELDS[i][0], FIELDS[i][1] - 37) for i in [0, 1, 2, 3]]
  + [kit.named('mcCaption' + i, [kit.named('txtValue', kit.number('', 34, 130))], FIELDS[i][0], FIELDS[i][1]) for i in [0, 1, 2, 3]]
  // A flash that rests on an empty first frame.
  + [kit.named('mcBoom' + i, { frames: 9, stop: 1, children: [kit.glow(70) { from: 2, keys: [{ frame: 9, alpha: 0 }] }] }, FIELDS[i][0], FIELDS[i][1]) for i in [0, 1, 2, 3]],
);

local flying(art) = kit.timeline([['fly', 10]], [kit.group(art) { keys: [{ frame: 1, scale: 1.4 }, { frame: 10, scale: 0.8 }] }]);

{
  // `stars` is the rule's list of prize types, one a star.
  scene(stars)::
    kit.timeline(
      [['stop', 1, 'stop'], ['intro', 6], ['init', 4], ['end', 1, 'stop']],
      [slot.bonus.backdrop(kit.teal)] + slot.bonus.centered([
        kit.named('mcContainer', trail(stars), -400, -260) { from: 'init', keys: [{ frame: 'init', alpha: 0 }, { frame: 'end', alpha: 1 }] },
        kit.named('mcPopup', kit.title('', 40)),
      ]),
    ),

  // `game` is the game that it is added to.
  bonus(game)::
    local root = game.music.root, rule = game.rules.featureRules.dice;
    slot.bonus.game(rule.id, 'WistraneBonus2', 'dice', $.scene(rule.stars), movie={ exports: {
      mcFlyingStar: flying([kit.star(22, kit.yellow), kit.glow(30)]),
      mcFlyingDice: flying([kit.panel(40, 40, kit.yellow), kit.title('+1', 20, 40)]),
    } }, sounds={
      bonus2_intro: sound.win(root + 7, 7),
      bonus2_bg: sound.music(root + 5, 116, seed=17),
      bonus2_dice_over: sound.pop(root + 12),
      bonus2_dice_roll: sound.whirr(1, root + 5),
      bonus2_star: sound.sparkle(root + 24),
      bonus2_step: sound.click(),
      bonus2_last_win: sound.fanfare(root + 5),
    }) {
      // The trail hands over to free spins without a spin of its own: this pop-up offers the first, with what the
      // trail won.
      assets+: {
        ['FreeRotationStart' + rule.id]: game.popups.dialog('YOU HAVE WON', [
          kit.named('txtFreespinsCount', kit.title('', 112, 200), -115, -52),
          kit.at(kit.caption('FREE SPINS', 30, 220), -115, 26),
          kit.named('txtMultiplier', kit.title('', 80, 200), 115, -52),
          kit.at(kit.caption('ALL WINS', 30, 220), 115, 26),
          kit.named('btnStart', kit.button('START', 240, 68), 0, 112),
        ], 350),
      },
      ruleNotes+: ['Three moons open the Star Trail: roll the die along twenty stars for more rolls, free spins, a multiplier and coins, then play the free spins you won.'],
    },
}
