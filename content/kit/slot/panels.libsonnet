// Displays beside the reels, as things to add to a game that has the rule of the same name.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';
local sound = kit.sound;

{
  // Two progressive jackpots, on plaques to either side of the title.
  jackpot: {
    local game = self,
    local levels = game.rules.featureRules.jackpot.levels,
    local tones = [kit.blue, kit.red],
    local nameOf(i) = std.asciiUpper(levels[i].name),

    local plaque(i) = [kit.at(child, m.centerX + (2 * i - 1) * 296, 21) for child in [
      kit.slab(220, 40, tones[i], 14),
      kit.at(kit.caption(nameOf(i), 18, 76, tones[i].edge), -67, 2),
      kit.at(kit.well(128, 26, game.tone, 9), 38, 0),
      kit.named('valueTf' + i, kit.number('', 18, 124, kit.gold), 38, 0),
      // Another player has won it.
      kit.named('msg' + i, { frames: 90, children: [kit.group([kit.slab(220, 40, kit.green, 14), kit.at(kit.caption(nameOf(i) + ' WAS WON!', 18, 210), 0, 2)]) {
        from: 2,
        to: 89,
        alpha: 0,
        keys: [{ frame: 8, alpha: 1 }, { frame: 80 }, { frame: 89, alpha: 0 }],
      }] }),
    ]],

    local fading(art) = art { alpha: 0, keys: [{ frame: 10, alpha: 1 }, { frame: 'close+22' }, { frame: -1, alpha: 0 }] },
    local springing(art) = art { scale: 0.2, alpha: 0, keys: [
      { frame: 12, scale: 1, alpha: 1, ease: 'backOut' },
      { frame: 'close+22' },
      { frame: -1, scale: 0.2, alpha: 0, ease: 'backIn' },
    ] },
    local popUp(i) = kit.timeline([['open', 16], ['show_win', 34], ['opened', 1], ['close', 34]], [kit.at(child, m.centerX, m.centerY) for child in [
      fading(kit.group([kit.shade(1800, 1100, '#05010fc0'), kit.halo(420)])),
      fading(kit.named('mcMouseDisable', kit.shower(1150, 760, 22, 70))),
      springing(kit.group(kit.window(560, 350, nameOf(i) + ' JACKPOT', game.tone, tones[i]).children + [
        kit.at(kit.pulse(kit.scaled('Symbol' + levels[i].symbol, 0.85), 1.06), 0, -72),
        kit.at(kit.well(360, 76, game.tone), 0, 30),
      ] + [kit.at(kit.coinPile(3, 15), side * 225, 34) for side in [-1, 1]])),
      springing(kit.named('jackpotTextAnim', [kit.named('jackpotText', kit.number('', 48, 350, kit.gold), 0, 30)])),
      // It takes clicks from "opened" on, so that is when it comes.
      kit.named('collect', [kit.at(kit.popup(kit.button('COLLECT', 240, 64)), 0, 116)]) { from: 'opened', to: 'close+8' },
    ]]),

    assets+: { JackpotFeature: plaque(0) + plaque(1), JackpotPopUp1: popUp(0), JackpotPopUp2: popUp(1) },
    sounds+: { GameJackpot: sound.fanfare(game.music.root + 5) },
    ruleNotes+: ['Five of the top symbol on a line win the ' + levels[1].name + ' jackpot, five of the next the ' + levels[0].name + '.'],
  },

  // A ladder of the wild's factors, on which a light climbs.
  multiplier: {
    local game = self,
    local factors = game.rules.featureRules.multiplier.factors,
    local FRAMES_A_RUNG = 15,
    local rungY(i) = 118 - 62 * i,
    local frameOf(i) = 1 + i * FRAMES_A_RUNG,
    local rungs = std.range(0, std.length(factors) - 1),
    local board = game.popups.sign(320, [kit.at(kit.caption('NEXT WILD', 19, 116), 0, -124)]
                                        + [kit.at(kit.well(100, 52, game.tone), 0, rungY(i)) for i in rungs]
                                        + [kit.at(kit.group([kit.glow(70), kit.slab(104, 56, kit.purple, 14)]), 0, rungY(0))]
                                        + [kit.at(kit.group(kit.at(kit.title('×' + factors[i], 38, 96), 0, 4)), 0, rungY(i)) for i in rungs], m.centerY),
    local light = std.length(rungs) + 2,
    local keysOf(index) =
      if index == light then [{ frame: frameOf(i), y: m.centerY + rungY(i) } for i in rungs[1:]]
      else [{ frame: frameOf(i), alpha: if i == index - light - 1 then 1 else 0.4 } for i in rungs],
    assets+: { multipleFeature: {
      labels: [['x' + factors[i], frameOf(i)] for i in rungs],
      children: std.mapWithIndex(function(index, child) if index < light then child else child { keys: keysOf(index) }, board),
    } },
    ruleNotes+: ['A wild doubles its line. Each fall raises that factor, up to ' + factors[std.length(factors) - 1] + '.'],
  },
}
