// Ostrival with four rows, stacked groups of 13 over 12 that its nudge completes, strips of the sequence mover, and
// the art of the nudge and of the transform that follows it: "test/haverlin/config".
local kit = import 'kit/kit.libsonnet';
local slot = import 'kit/slot/slot.libsonnet';
local m = slot.metrics;

local original = import 'games/151/game.libsonnet';
local frames(count, labels={}) = { frames: count, labels: labels, children: [{ rect: kit.box(80, 80), fill: '#48f' }] };

slot.variant(original, 'haverlin', {
  local game = self,
  rules+: { rows: 4, strips: kit.times(5, function(reel) [8, 9, 10, 3, 13, 12, 11, 8, 3, 9, 10, 11]) },
  mover: 'sequence',
  symbols+: { ['' + id]: slot.symbol.letter('' + id, kit.purple) for id in [12, 13, 15, 16, 17, 18, 19] },
  elements+: [['groups', { nudge: '1' }, ['group', { sequence: [3, 4] }], ['group', { sequence: [12, 13] }]]],
  assets+: {
    Slots: super.Slots,
    HaverlinNugdeFeature: kit.times(8, function(k) { use: 'Cell', name: 'mcSymbol' + k, y: k * m.cell.height }),
    AnimationSlotNudge: game.inCell({ frames: 30, children: [kit.glow(90)] }),
    HaverlinTransformSymbols: [],
    SymbolScatter: game.inCell(frames(20, { start_tranform: 8 })),
    FreeRotationBGFeatured: [{ name: 'featuredBg', rect: [0, 0, 800, 400], fill: '#203' }],
  } + { ['SymbolRegular' + id]: game.inCell(frames(10)) for id in [4, 5, 6, 7] },
  sounds+: { addFlash: kit.sound.thud(), featureAnim: kit.sound.whirr() },
})
