// The dragon's egg: the bonus game, in which the egg cracks and its changer turns from treasure to treasure until it
// stops on the one that the server has named as the extra wild.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local sound = kit.sound;

// One pass of the changer, from one treasure to the next.
local PASS_FRAMES = 8;
local SYMBOL_SCALE = 1.5;

local treasures = kit.frames([kit.scaled('Symbol' + id, SYMBOL_SCALE) for id in std.range(2, 10)]);

local changer(game) = kit.timeline([['start', PASS_FRAMES - 1], ['end', 1, 'stop']], [
  kit.glow(150, game.accent.light),
  kit.named('mcSymbolToHide', treasures) { keys: [{ frame: 1 }, { frame: PASS_FRAMES, y: -70, alpha: 0, scale: 0.6, ease: 'quadIn' }] },
  kit.named('mcSymbolToShow', treasures) { y: 70, alpha: 0, scale: 0.6, keys: [{ frame: 1 }, { frame: PASS_FRAMES, y: 0, alpha: 1, scale: 1, ease: 'backOut' }] },
]);

local egg = kit.pressable([kit.glow(170, '#bfffe8'), kit.bob(kit.emoji('🥚', 230), 8)]);

local scene(game) = { children: slot.bonus.centered([
  kit.group(game.scenery + [kit.shade(1800, 1100, '#12061e90')]),
  kit.at(kit.halo(260, game.accent.light), 0, -10),
  kit.at([kit.ribbon(620, 66), kit.at(kit.title("THE DRAGON'S EGG", 38, 560), 0, 2)], 0, -222),
  kit.at(kit.caption('Crack it open to find the extra wild of your 10 free spins', 24, 700), 0, -160),
  kit.named('startBtn1', egg, 0, 10),
  kit.named('mcFeatureChanger', changer(game), 0, 10),
  kit.named('startBtn2', kit.button('CRACK THE EGG', 320, 72, kit.orange), 0, 200),
]) };

// `game` is the finished game.
function(game)
  local root = game.music.root;
  slot.bonus.game(game.rules.featureRules.extraWild.id, 'HaskivoBonus', 'egg', scene(game), sounds={
    bonusGameIntro: sound.sparkle(root + 24),
    SymbolsChange: sound.click(root + 24),
    bonus_win: sound.fanfare(root),
  })
