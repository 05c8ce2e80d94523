// Sticky respins, mystery symbols and an own intro and outro of free spins, to add to a game.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

{
  local game = self,
  local dialog(title, children) = kit.named('mcContent', game.popups.dialog(title, children)) { from: 2 },
  symbols+: { ['' + id]: slot.symbol.letter(if id > 14 then '?' else '' + id, kit.purple) for id in std.range(11, 28) },
  bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 4, 10]]
           + [{ id: id, type: 'feature' } for id in [3, 5]]
           + [{ id: id, type: 'respin_in_fs' } for id in [7, 8]],
  assets+: {
    BramquistRespinFeature: [],
    BramquistRevealFeature: [],
    BramquistFreespinsIntroOutro: [],
    mcFeatureBackground: game.popups.mood(kit.red),
    RespinsFrame: game.popups.aura(kit.orange),
    RespinsRestorePopup: game.popups.prompt('WELCOME BACK', 'Your respins have been waiting for you.', 'btnContinue', 'CONTINUE'),
    StickyWildSymbol: game.inCell({
      frames: 50,
      labels: [['intro', 1], ['loop', 12], ['loop_end', 22], ['win', 23], ['win_end', 38], ['outro', 39]],
      children: [
        kit.panel(m.cell.width - 8, m.cell.height - 8, kit.orange, 14, 4),
        { use: 'Symbol3', scale: 1.4, keys: [{ frame: 12, scale: 1 }, { frame: 23 }, { frame: 30, scale: 1.2 }, { frame: 38, scale: 1 }] },
      ],
    }),
    RevealSymbol: game.inCell({ frames: 24, children: [kit.glow(90) { keys: [{ frame: 24, alpha: 0 }] }] }),
    FreespinsIntroPopup: {
      frames: 45,
      labels: [['init', 2], ['addBackground', 15]],
      children: [dialog('FREE SPINS', [kit.named('txtFreespinsCount', kit.title('', 110, 300), 0, 10)])],
    },
    FreespinsOutroPopup: {
      frames: 30,
      labels: [['init', 2], ['stop', 15], ['outro', 16]],
      children: [dialog('YOU HAVE WON', game.popups.amount('txtWin', 340, 48, 0, -20) + [kit.named('btnCollect', kit.button('COLLECT', 240, 68), 0, 98)])],
    },
  },
  counts+: { StickyWildSymbol: 3, RevealSymbol: 15 },
}
