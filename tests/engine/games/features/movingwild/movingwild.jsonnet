// Tobbrick, for its sequence reels, with the figures of all three moving-wild games, the clips of the wild-reel
// meters, free spins under ids 2, 3 and 4 and the doors-then-lamps pick under id 5 that leads into 3 or 4:
// "test/movingwild/config". Its symbols 13 to 17 make a library of their own. A test switches a feature on by the
// asset of its class name, and gives a meter its clip there.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';

local figure = { rect: kit.box(140, 400), fill: '#fa4' };
local inner(frames) = { name: 'mcInner', frames: frames, children: [figure] };
// The intro runs to frame 10, and the figure stands on frame 11; the loop is 20 frames long.
local wild = { frames: 11, labels: { intro_end: 10, loop_start: 11 }, children: [inner(20)] };
// A walk of 25 frames, which turbo halves.
local walk = { frames: 1, children: [inner(25)] };

local square = { rect: kit.box(80, 80), fill: '#48f' };
local anim(frames, labels={}) = { frames: frames, labels: labels, children: [square] };
// A shot fires on frame 5 and hits on frame 12.
local shot = anim(20, { fire: 5, hit: 12 });

local tobbrick = import 'games/186/game.libsonnet';
local changes = {
  symbols+: { ['' + id]: slot.symbol.letter('' + id, kit.purple) for id in std.range(13, 17) },
  bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 3, 4, 10]],
  params+: { isMoveExtSymbol: true },
  assets+: {
    FreeRotationStart: slot.freeSpins.startWindow(tobbrick, 'YOU HAVE WON', 'Symbol1', 'Good luck!'),
    FreeRotationResults: tobbrick.assets.GiftRotationResults,
    MovingWild: wild,
    MovingWild3: wild,
    MovingWild4: wild,
    MovingWildLeft: walk,
    MovingWildRight: walk,
    MovingWildMove3: walk,
    MovingWildMove4: walk,
    MovingAnimationMask: { children: [{ rect: kit.box(740, 420), fill: '#fff' }] },
    WildUprise: { frames: 90, children: [figure] },
    WildLoop: { frames: 20, children: [figure] },
    WildWin: { frames: 10, children: [figure] },
    AniSad: anim(10),
  } + { ['AniShoot' + digit + miss]: shot for digit in std.range(0, 4) for miss in ['', '_miss'] },
  counts+: {
    [clip]: 6
    for clip in ['WildUprise', 'WildLoop', 'WildWin', 'MovingWild', 'MovingWild3', 'MovingWild4', 'MovingWildLeft', 'MovingWildRight', 'MovingWildMove3', 'MovingWildMove4']
  },
} + import '../../bonus/staged/quorlash/quorlash.libsonnet';

slot.variant(tobbrick, 'movingwild', changes)
