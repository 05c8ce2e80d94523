// Respins, as things to add to a game that has a "respin" rule.
local kit = import '../kit.libsonnet';
local m = import 'metrics.libsonnet';
local sound = kit.sound;

{
  // The reels with a scatter stay, and the others spin again.
  single: {
    local game = self,
    local rule = game.rules.featureRules.respin,
    bonuses+: [{ id: rule.id, type: 'respin', is_skip_all: true }],
    ruleNotes+: [rule.count + ' or more scatters hold their reels for a respin. Each new one wins another.'],
    assets+: { RespinFeature: game.popups.announcement('Respin!', 30) },
    sounds+: { RespinBg: sound.suspense(1.8, game.music.root) },
  },

  // A set number of respins, counted on a sign.
  fixed: {
    local game = self,
    local rule = game.rules.featureRules.respin,
    // A phone puts the sign's origin at the top of the first reel.
    local signY = 150 - m.window.y - game.cellOrigin.y,
    showsRespinTotal:: false,
    bonuses+: [{ id: rule.id, type: 'respin_fixed', is_skip_all: true }],
    params+: { number_if_respins: rule.respins },
    ruleNotes+: ['A reel full of wilds stays in place for ' + rule.respins + ' respins.'],
    assets+: {
      RespinFeature: game.popups.announcement(rule.respins + ' Respins!'),
      RespinInfo: game.popups.sign(if game.showsRespinTotal then 170 else 110, [
        kit.at(child, 0, if game.showsRespinTotal then -30 else 0)
        for child in [
          kit.at(kit.caption('RESPIN', 22, 112), 0, -28),
          kit.named('txtCurrent', kit.title('', 46, 44), -32, 18),
          kit.at(kit.caption('of', 18, 30), 1, 22),
          kit.named('txtMax', kit.title('', 46, 44), 34, 18),
        ] + if game.showsRespinTotal then game.popups.amount('txtTotalWin', 104, 20, 0, 82, kit.gold) else []
      ], signY),
    },
  },

  // To add to `fixed`: the art of the staged variants. A game chooses its variant by an asset of that class's name.
  staged: {
    local game = self,
    local popups = game.popups,
    showsRespinTotal:: true,
    assets+: {
      RespinBg: popups.mood(kit.blue),
      RespinFrame: popups.aura(kit.teal),
      RespinsRestore: popups.prompt('WELCOME BACK', 'Your respins have been waiting for you.', 'btnContinue', 'CONTINUE'),
      RespinResults: popups.dialog('RESPINS WIN', popups.amount('txtValue', 320, 44, 0, -14, kit.gold) + [
        kit.at(kit.coinPile(3, 13), side * 200, -14)
        for side in [-1, 1]
      ] + [kit.named('btnCollect', kit.button('COLLECT', 240, 68), 0, 80)], 290),
    },
    sounds+: {
      RespinFeatureIntroPopup: sound.win(game.music.root + 12, 9, sound.instruments.bell),
      RespinFeatureResultsPopup: sound.fanfare(game.music.root + 2),
    },
  },
}
