// Bonus games, as things to add to a game. A scene is drawn in the machine's coordinates.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';

{
  // One bonus game: its entry, its movie and its sounds. `name` is the movie's, in lower case; `entry` has further
  // attributes of the entry, and `movie` the movie's `exports` and `symbols`.
  game(id, className, name, scene, entry={}, movie={}, sounds={}):: {
    local game = self,
    local file = name + '.movie',
    bonuses+: [{
      id: id,
      class_name: className,
      src: if game.isDesktop then name else game.folderOf(file) + name + kit.movieExtension,
    } + entry],
    files+: {
      [file]: movie { size: [m.width, 600] }
              + if game.isDesktop then { exports+: { [name]: scene }, sounds: sounds } else { root: scene },
    },
    sounds+: sounds,
  },

  // Art that is drawn about its origin, moved to the middle of the machine.
  centered(children):: [kit.at(child, m.centerX, m.centerY) for child in children],
  // Scenery for a scene that takes the whole screen.
  backdrop(tone):: kit.at(kit.backdrop(tone, 1800, 1000), m.centerX, m.centerY),

  // What the host shows: the sign while a bonus loads, and the bar that stands in for a hidden HUD.
  host: {
    local game = self,
    local bar = m.hud,
    assets+: {
      // The count inside the ring is the loading's, so the ring says so; the game's mascots stand either side.
      Preloader: $.centered([
        kit.shade(1800, 1100, '#05010f90'),
        kit.glow(280, game.accent.light),
        kit.window(440, 270, 'BONUS', game.tone, game.accent),
        kit.at(kit.well(150, 150, radius=75), 0, -4),
        kit.at(kit.spinner(60), 0, -4),
        kit.at(kit.label('LOADING', 14, 90, kit.cream), 0, -26),
        kit.named('tfPercentage', kit.number('', if game.isDesktop then 17 else 32, 84, kit.gold[1][1]), 0, 10),
      ] + [kit.at(kit.bob(kit.emoji(game.mascot, 80), 6), side * 150, -4) for side in [-1, 1]] + [
        kit.at(kit.label('Getting your game ready', 20, 380), 0, 98),
      ]),
      HudBonus: [
        { draw: [
          { rect: [0, -bar.height, bar.width, bar.height], fill: [[0, game.tone.mid], [0.25, game.tone.dark], [1, game.tone.edge]] },
          { rect: [0, -bar.height, bar.width, 4], fill: kit.trim },
        ] },
        kit.at(kit.title('BONUS GAME', 52, 500), bar.width / 2, -44),
      ] + [kit.at(kit.emoji(game.mascot, 70), bar.width / 2 + side * 260, -48) for side in [-1, 1]],
    },
  },
}
