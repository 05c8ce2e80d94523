// How the lobby shows a game: its icons and the picture above the loading bar.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';

function(game)
  local tone = game.accent;
  local symbol(id, scale, x, y, rotation=0) = { use: 'Symbol' + id, scale: scale, x: x, y: y, rotation: rotation };
  local name(size, width) = kit.script(game.rules.name, size, width);
  local poster(size, art) = { size: [size.width, size.height], root: [kit.at([
    { draw: [
      { rect: kit.box(size.width - 2, size.height - 2, 20), fill: kit.trim, stroke: [kit.ink, 1.5] },
      { rect: kit.box(size.width - 12, size.height - 12, 15), fill: game.sky, stroke: [kit.ink, 1.5] },
      kit.rays(size.width / 2 - 4, '#fff6c8') { scaleY: size.height / size.width },
    ] },
  ] + art, size.width / 2, size.height / 2)] };
  local mascot(size, y) = kit.at(kit.emoji(game.mascot, size), 0, y);
  local banner(y) = kit.at([{ rect: kit.box(186, 42), fill: [tone.mid, tone.edge], stroke: [kit.trim, 3] }, kit.at(name(38, 190), 0, -2)], 0, y);
  local best = [symbol.id for symbol in game.rules.symbols if symbol.role == 'high'];

  {
    icon: poster(m.icon, [mascot(96, -22), banner(46)]),
    bigIcon: poster(m.bigIcon, [
      mascot(160, -68),
      banner(42),
      symbol(best[1], 0.52, -54, 114, -10),
      symbol(best[2], 0.52, 54, 114, 10),
      symbol(2, 0.6, 0, 112),
    ]),
    // The lobby puts the origin at the middle of the screen, with its loading bar 90 below.
    preloader: { root: [
      kit.at(kit.halo(170), 0, -80),
      symbol(best[1], 0.7, -150, -70, -12),
      symbol(best[2], 0.7, 150, -70, 12),
      kit.at(kit.bob(kit.emoji(game.mascot, 140), 8), 0, -80),
      kit.at(name(76, 500), 0, 2),
    ] },
  }
