// Wheels that award free spins, as things to add to a game. The game needs the rules of `freeSpinWheel`,
// `slot.freeSpins.awarded`, and `wheelTones` for its sectors.
local kit = import '../kit.libsonnet';
local bonus = import 'bonus.libsonnet';
local freeSpins = import 'freespins.libsonnet';
local m = import 'metrics.libsonnet';
local sound = kit.sound;

local RADIUS = 208;
local HUB = { x: m.centerX, y: 240 };
// How far the texts on either side lie from the hub.
local SIDE = 392;
// The frames on which the wheel enters and on which the intro ends.
local INIT = 34;
local STOP = 56;

local rule(game) = game.rules.featureRules.wheel;
local prizes(game) = [game.rules.featureRules[sector.awards] for sector in rule(game).sectors];

// A wheel turns clockwise by one sector for each position, so its sectors lie anticlockwise. `rest` is how many
// sectors further it comes to rest.
local layout(game, rest) = {
  count: std.length(rule(game).sectors),
  step: 360 / self.count,
  angle(sector):: -(sector + rest) * self.step,
  wedge(inner=0):: [inner, RADIUS, -self.step / 2, self.step / 2],
};
local disc(game, wheel) = { draw: kit.times(wheel.count, function(k) {
  local tone = game.wheelTones[k % std.length(game.wheelTones)],
  wedge: wheel.wedge(),
  rotation: wheel.angle(k),
  fill: [tone.light, tone.mid, tone.dark, tone.edge],
  stroke: ['#ffe9a0', 3],
}) };
// Each sector is an instance of one clip that has a frame for every sector.
local sectors(game, wheel, prefix, face) =
  local faces = kit.frames([face(prize) for prize in prizes(game)]);
  kit.times(wheel.count, function(k) kit.shared(faces) { name: prefix + k, rotation: wheel.angle(k) });
local spinsFace(prize, y) = [
  kit.at(kit.title(prize.spins, 54, 110), 0, y),
  kit.at(kit.caption(if prize.spins > 1 then 'SPINS' else 'SPIN', 17, 90), 0, y + 29),
];
// The winning sector, upright: it flashes while the others are dimmed.
local spotlight(wheel) = [
  { wedge: [0, RADIUS, wheel.step / 2, 360 - wheel.step / 2], fill: '#05010fa0' },
  kit.blink({ wedge: wheel.wedge(), fill: '#ffffff38', stroke: ['#fff', 5] }, 14, 0.2),
];

local entrance = { from: INIT, scale: 0.2, alpha: 0, keys: [{ frame: STOP - 2, scale: 1, alpha: 1, ease: 'backOut' }] };
local fadeIn(from, frames=12) = { from: from, alpha: 0, keys: [{ frame: from + frames, alpha: 1 }] };
local stage(game) = [
  kit.group([bonus.backdrop(game.tone), kit.at(kit.twinkles(1160, 470, 14), m.centerX, HUB.y)]) + fadeIn(1),
  kit.at(kit.group(kit.glow(RADIUS * 1.7, game.accent.light)), HUB.x, HUB.y) + fadeIn(INIT),
];
local intro(game) = kit.named('mcIntro', { frames: INIT + 4, stop: -1, children: [
  kit.group([kit.halo(240), kit.at(kit.scaled('Symbol' + rule(game).symbol, 1.5), 0, -60), kit.at(kit.script('Wheel Bonus!', 92), 0, 110)]) {
    scale: 0.3,
    alpha: 0,
    keys: [{ frame: 10, scale: 1, alpha: 1, ease: 'backOut' }, { frame: INIT - 4 }, { frame: INIT + 4, scale: 1.3, alpha: 0 }],
  },
] }, HUB.x, HUB.y) { to: INIT + 4 };
local sideTexts(game, title, words) =
  local lines = std.split(title, '\n');
  kit.group([
    kit.at(kit.bob(kit.emoji(game.mascot, 150), 8), HUB.x - SIDE, HUB.y + 80),
    kit.at(kit.column(std.length(lines), 66, function(i) kit.script(lines[i], 56, 300)), HUB.x - SIDE, HUB.y - 100),
    kit.at([kit.panel(280, 190, game.tone), kit.at(kit.title('FREE SPINS', 34, 260), 0, -52), kit.at(kit.paragraph(words, 20, 240, 110), 0, 26)], HUB.x + SIDE, HUB.y - 80),
  ]) + fadeIn(INIT + 6);

local wheelGame(game, className, scene) =
  local music = game.music;
  bonus.game(rule(game).id, className, 'wheel', scene, { need_hide_hud: true }, sounds={
    bonus_intro: sound.fanfare(music.root),
    bonus_ambient: sound.music(music.root + 5, music.tempo + 12, music.minor, music.lead, seed=game.rules.id + 2),
    bonus_wheel_spin_bg: sound.whirr(2, music.root + 5),
    bonus_wheel_win: sound.win(music.root + 12, 9, sound.instruments.bell),
    bonus_button_click: sound.thud(music.root - 5),
  }) { ruleNotes+: ['Three or more bonus symbols turn the wheel. Every sector wins free spins.'] };

{
  // A button starts it, and the winning sector lights up.
  lit(game, className, title):: wheelGame(game,
                                          className,
                                          local wheel = layout(game, 1 / 6);
                                          {
                                            frames: STOP,
                                            labels: { init: INIT, stop: STOP },
                                            children: stage(game) + [
                                              intro(game),
                                              sideTexts(game, title, 'The fewer the spins, the more they bring: multiplied wins, or whole reels of wilds.'),
                                              kit.named('mcWheelContainer', [
                                                kit.named('mcWheel', [disc(game, wheel)] + sectors(game, wheel, 'mcSector', function(prize)
                                                  spinsFace(prize, -168) + [kit.at(freeSpins.badge(game, prize, 10), 0, -106)])),
                                                kit.named('mcWinSectors', kit.frames([null, kit.named(
                                                  'mcWinSectorsInner',
                                                  kit.frames(kit.times(wheel.count, function(k) kit.shared(spotlight(wheel)) { rotation: wheel.angle(k) }))
                                                )])),
                                                kit.wheelRim(RADIUS),
                                              ], HUB.x, HUB.y) + entrance,
                                              kit.named('mcPressToSpin', kit.blink(kit.caption('PRESS TO TURN THE WHEEL', 20, 300), 40, 0.4), HUB.x + SIDE, HUB.y + 160) + fadeIn(INIT),
                                              kit.named('btnStart', kit.button('SPIN', 240, 92), HUB.x + SIDE, HUB.y + 84) + fadeIn(INIT),
                                            ],
                                          }),

  // A tap on the wheel starts it. Each sector pairs a number of spins with wild reels, and an outro uncovers the game.
  paired(game, className, title):: wheelGame(game,
                                             className,
                                             local wheel = layout(game, 1), last = STOP + 20;
                                             local leaving(node) = node { keys+: [{ frame: STOP + 1 }, { frame: last, alpha: 0 }] };
                                             {
                                               frames: last,
                                               labels: { init: INIT, stop: STOP, outro: STOP + 1 },
                                               children: std.map(leaving, stage(game)) + [
                                                 intro(game),
                                                 leaving(sideTexts(game, title, 'Each sector shows how many spins you win, and which reels stay wild in them.')),
                                                 leaving(kit.named('mcContainer', [
                                                   kit.named('mcWheel', { stop: true, children: [
                                                     kit.named('mcSectors', [disc(game, wheel)]
                                                                            + sectors(game, wheel, 'mcSpins', function(prize) spinsFace(prize, -166))
                                                                            + sectors(game, wheel, 'mcReels', function(prize) kit.at(freeSpins.badge(game, prize, 16), 0, -98))),
                                                     kit.node(spotlight(wheel)) { during: 2 },
                                                   ] }),
                                                   kit.wheelRim(RADIUS),
                                                   kit.named('mcPressToSpin', kit.pulse(kit.buttonFace('TAP TO SPIN', 250, 76), 1.06), SIDE, 100),
                                                 ], HUB.x, HUB.y) + entrance),
                                               ],
                                             }),
}
