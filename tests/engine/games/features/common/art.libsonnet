// The art of the shared features that no sample game has.
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

// Reel symbols that show their own ids.
local numbered(ids) = { symbols+: { ['' + id]: slot.symbol.letter('' + id, kit.purple) for id in ids } };
local flash(game, id, frames=20) = game.inCell({ frames: frames, children: [kit.glow(80), { use: 'Symbol' + id, alpha: 0, keys: [{ frame: frames, alpha: 1 }] }] });

local clock = numbered([15, 16]) + {
  local game = self,
  local minutes = std.range(-12, 12),
  bonuses: [{ id: id, type: 'freeSpin' } for id in [2, 5, 10]],
  assets+: {
    ClockFeature: game.popups.sign(260, [
      kit.named('clockFacePlus', {
        labels: [[if i < 0 then 'minutes_minus_' + -i * 5 else 'minutes_plus_' + i * 5, i + 13] for i in minutes],
        frames: 28,
        children: [kit.disc(50), { rect: [-2, -44, 4, 44], fill: '#fff', rotation: -360, keys: [{ frame: 25, rotation: 360 }] }],
      }, 0, -65),
      kit.named('clockFreezing', { children: [kit.glow(60, '#c8f0ff') { alpha: 0, keys: [{ frame: 10, alpha: 1 }] }] }, 0, -65),
      kit.named('iceBlast', { frames: 12, children: [kit.burst(70) { from: 2, to: 11 }] }, 0, -65),
      kit.named('clockReady', kit.frames([[], kit.named('freespinsCount', kit.title('', 40, 100))]), 0, 15),
      kit.named('mcSpinsWin', game.popups.amount('TxtWin', 104, 20, 0, 0), 0, 60),
      kit.named('minus', { rect: [0, 0, 100, 10], fill: '#c33' }, -50, 100),
      kit.named('plus', { rect: [0, 0, 60, 10], fill: '#3c3' }, -10, 100),
      kit.named('arrow', kit.star(9), -10, 105),
    ], m.centerY),
    ClockFeaturePopup: { frames: 20, children: game.popups.banner('12 FREE SPINS') },
  } + { ['SlotItemAniSpecial' + pair[0]]: flash(game, pair[1]) for pair in [[13, 15], [15, 4], [17, 16], [19, 5]] },
  counts+: { SlotItemAniSpecial13: 4, SlotItemAniSpecial15: 4, SlotItemAniSpecial17: 1, SlotItemAniSpecial19: 4 },
};

local rowFrame = {
  rules+: { rows: 4 },
  params+: { select_url: '/game/select' },
  assets+: { Slots: super.Slots, SelectSymbolsFeature: [kit.named('border', [
    { rect: [-m.cell.width, 0, m.window.width, m.cell.height, 12], stroke: [kit.trim, 6] },
    kit.named('btnUp', kit.iconButton('up', 24), -m.cell.width - 40, 35),
    kit.named('btnDown', kit.iconButton('down', 24), -m.cell.width - 40, 100),
    kit.named('caption', { frames: 15, children: [kit.named('mc', [kit.named('tf', kit.title('', 60, 120))]) { from: 5 }] }, 650, 68),
  ])] },
};

local symbolSets = {
  local game = self,
  local fullReels(count) = { frames: 30, children: [{ rect: [0, m.cell.height, count * m.cell.width, m.window.height], fill: '#ffe27a80' }] },
  assets+: {
    ChangeSymbolsFeature: game.popups.dialog('PICK YOUR SYMBOLS', [
      kit.named('typeBtn', kit.button('DAY'), -110, 20),
      kit.named('typeBtnB', kit.button('NIGHT'), 110, 20),
    ]),
    SlotsB: game.assets.Slots,
    ExtAni_7B_2: fullReels(2),
    ExtAni_7_2: fullReels(2),
    ExtAni_7_5: fullReels(5),
    ExtAni_1: fullReels(1),
  },
};

local changing = numbered([15, 17, 18, 19, 27]) + {
  local game = self,
  assets+: { Transform17: flash(game, 2), Transform18: flash(game, 3, 30) },
};

local betPopups = {
  local game = self,
  params+: { clear_features: '/game/clear' },
  assets+: {
    ChangeBetPopup: game.popups.prompt('NEW BET', 'Each bet keeps its own progress.', 'btnOK', 'OK'),
    ChangeBetPopupYesNo: game.popups.dialog('START ANEW?', [
      kit.named('btnYes', kit.button('YES'), -110, 20),
      kit.named('btnNo', kit.button('NO', tone=kit.red), 110, 20),
    ]),
  },
};

// The figure is 13, 12, 11 from the top down.
local groups = numbered([11, 12, 13]) + {
  local game = self,
  local arrow(direction) = game.inReel({ children: [kit.icon(direction, 90)] }),
  elements+: [['groups', { nudge: '1' }, ['group', { sequence: [3, 4, 5] }], ['group', { sequence: [11, 12, 13] }]]],
  assets+: { AnimationNudgeUp: arrow('up'), AnimationNudgeDown: arrow('down') },
  sounds+: { LoopAmbient: kit.sound.whirr(), reelNudge: kit.sound.thud() },
};
local nudge = groups { assets+: { AnimationNudge: kit.times(5, function(k) { use: 'Cell', name: 'mcSymbol' + k, y: k * m.cell.height }) } };
local bonusNudge = groups {
  local game = self,
  rules+: { strips: kit.times(5, function(reel) [6, 7, 13, 12, 11, 8, 9, 10, 6, 9, 7, 10, 8]) },
  bonuses+: [{ id: 2, type: 'freeSpin' }],
  // Tobbrick's own free spins end on a results pop-up; these end at once, as the nudge needs nothing more.
  assets+: { BonusNudgeFeature: [], AnimationNudgeMask: game.windowMask, FreeRotationResults:: null },
};

{
  clock: clock,
  rowFrame: rowFrame,
  symbolSets: symbolSets,
  changing: changing,
  betPopups: betPopups,
  nudge: nudge,
  bonusNudge: bonusNudge,
}
