// The Treasure Cave: a board of chests that hold coins, keys for more picks, a higher multiplier or the jackpot.
local kit = import 'kit/kit.libsonnet';
local boards = import 'kit/slot/boards.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

local wood = [kit.brown.light, kit.brown.mid, kit.brown.dark];
local edge = [kit.ink, 2];
local brass(outline) = outline { fill: kit.trim, stroke: [kit.ink, 1.5] };
local body = { draw: [
  { ellipse: [0, 46, 68, 11], fill: '#00000080' },
  { rect: [-54, -2, 108, 48, 5], fill: [kit.brown.mid, kit.brown.dark], stroke: edge },
  { path: 'M-53 15H53M-53 31H53', stroke: [kit.brown.edge + 'a0', 1.5] },
  brass({ path: 'M-44 -2h12v48h-12ZM32 -2h12v48h-12Z' }),
  brass({ rect: [-57, -5, 114, 8, 3] }),
] };
local closedLid = { draw: [
  { path: 'M-55 -5Q-56 -44 -30 -44H30Q56 -44 55 -5Z', fill: wood, stroke: edge },
  { path: 'M-52 -19H52M-47 -32H47', stroke: [kit.brown.dark + '90', 1.5] },
  brass({ path: 'M-44 -5Q-45 -36 -35 -44H-24Q-33 -34 -32 -5ZM44 -5Q45 -36 35 -44H24Q33 -34 32 -5Z' }),
  brass({ path: 'M-12 -13H12V8Q12 18 0 22Q-12 18 -12 8Z' }),
  { path: 'M-2 3A4 4 0 1 1 2 3L3 12H-3Z', fill: kit.ink },
] };
local openLid = { draw: [
  { path: 'M-50 -4L-57 -42Q-56 -54 -40 -54H40Q56 -54 57 -42L50 -4Z', fill: kit.trim, stroke: edge },
  { path: 'M-45 -4L-51 -41Q-50 -48 -38 -48H38Q50 -48 51 -41L45 -4Z', fill: [kit.red.dark, kit.red.edge] },
] };

local pictures = { coins: kit.coinPile(3, 15), picks: kit.emoji('🗝️', 56), multiplier: kit.gem(28, kit.purple), jackpot: kit.emoji('👑', 62) };
local words = { coins: 'COINS', picks: 'PICKS', multiplier: 'MULTIPLIER', jackpot: 'JACKPOT' };
local prize = boards.prize({
  ['_' + kind]: [kit.at(pictures[kind], 0, -28), kit.at(kit.caption(words[kind], 15, 130, kit.ink), 0, 46)]
  for kind in std.objectFields(pictures)
}, kit.at(kit.title('', 38, 130), 0, 21));

// It rattles, springs open and shines.
local chest = kit.timeline(boards.hover + boards.results([''], 24, 14), [
  kit.glow(84) { from: 'win+8', to: 'win_end' },
  kit.group([body, closedLid]) { to: 'win+7', keys: boards.hoverKeys + [
    { frame: 'win+2', rotation: -7 },
    { frame: 'win+4', rotation: 7, scale: 1.08 },
    { frame: 'win+7', rotation: -4, scale: 1.16 },
  ] },
  kit.group([openLid, body]) { from: 'win+8', scale: 1.16, keys: [
    { frame: 'win+16', scale: 1, ease: 'backOut' },
    { frame: 'lose' },
    { frame: 'lose_end', brightness: -0.55 },
  ] },
  prize { name: 'mcWinType', from: 'win+8' },
  kit.burst(100, 10, 16) { from: 'win+8', to: 'win+23' },
  kit.hitArea(130, 110) { name: 'mcHitArea' },
]);

local rock = kit.tone('#6fe0d6', '#12566b', '#0b2844', '#030a1c');
local cave = [
  { rect: kit.box(1800, 1000), fill: { radial: [[0, rock.mid], [0.5, rock.dark], [1, rock.edge]] } },
  slot.scenery.peaks(190, ['#0e3550', '#020814'], 130, 7) { scaleY: -1, y: -110 },
  slot.scenery.peaks(215, ['#0e3550', '#020814'], 90, 2),
  slot.scenery.hills(205, ['#8a6a3c', '#140d14'], 12),
  kit.glow(420, '#ffb347') { alpha: 0.3 },
] + [kit.at(kit.coinPile(4, 17), x, 190) for x in [-520, -430, 440, 525]] + [kit.twinkles(1100, 440, 10)];

function(game)
  local rules = game.rules.features.chests, root = game.music.root, instruments = sound.instruments;
  local count = std.foldl(function(sum, kind) sum + std.length(rules.prizes[kind]), std.objectFields(rules.prizes), 0);
  local statusBar =
    boards.figure('Picks', 'PICKS LEFT', pictures.picks, game.tone, -462, -90)
    + boards.figure('Multiplier', 'MULTIPLIER', pictures.multiplier, game.tone, -462, 76)
    + boards.figure('Win', 'COINS', pictures.coins, game.tone, 462, -90)
    + [kit.at(kit.bob(kit.emoji(game.mascot, 130), 6), 462, 80)];
  local scene = kit.timeline([['intro', 36], ['init', 12], ['stop', 1, 'stop']], slot.bonus.centered([
    kit.group(cave) { alpha: 0, keys: [{ frame: 10, alpha: 1 }] },
    kit.group([kit.halo(240), kit.script('Treasure Cave', 104, 800)]) { to: 'init', scale: 0.3, alpha: 0, keys: [
      { frame: 12, scale: 1, alpha: 1, ease: 'backOut' },
      { frame: 30 },
      { frame: 'init', scale: 1.2, alpha: 0 },
    ] },
    {
      name: 'mcContainer',
      from: 'init',
      alpha: 0,
      keys: [{ frame: 'stop', alpha: 1 }],
      children: [
        kit.at([kit.ribbon(400, 54, game.accent), kit.at(kit.title('PICK A CHEST', 34, 380), 0, 2)], 0, -226),
        kit.named('mcStatusBar', statusBar),
      ] + [kit.at(target, 0, 4) for target in boards.targets(chest, count, 5, 150, 130)],
    },
    kit.named('mcPopupOutro', boards.outro('TREASURE FOUND', game.tone, game.accent), 0, -10),
  ]));
  local intro = sound.chime(sound.rise(root, sound.MINOR, 8), instruments.harp, 0.12);

  slot.bonus.game(rules.id, 'RenquishBonus', 'cave', scene, { hide_reels: true, need_hide_hud: true, fade_sounds: true }, sounds={
    bonus_intro: intro,
    bonus_intro2: intro,
    bonus_ambient: sound.music(root, 96, true, instruments.marimba, seed=7),
    bonus_outro: sound.fanfare(root),
    bonus_win_coins: sound.coins(),
    bonus_win_picks: sound.chime([root + 19, root + 24]),
    bonus_win_multiplier: sound.sparkle(root + 24),
    bonus_win_jackpot: sound.win(root + 12, 9, instruments.brass),
  }) + {
    ruleNotes+: [
      'The Treasure Cave begins with ' + rules.picks + ' picks. Chests hold coins, more picks, a higher multiplier or the jackpot.',
      'The cave pays its coins times the line bet times the multiplier.',
    ],
  }
