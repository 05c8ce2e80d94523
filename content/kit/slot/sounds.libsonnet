// A slot game's sounds, by the names under which the engine plays them, all in the key of the game's music.
local sound = import '../sound.libsonnet';

function(game)
  local root = game.music.root, lead = game.music.lead, instruments = sound.instruments;
  local music(tempo, seed) = sound.music(root, tempo, game.music.minor, lead, seed=seed);
  {
    MainAmbient: music(game.music.tempo, game.rules.id),
    ButtonClick: sound.click(),
    PaytableButtonClick: sound.whoosh(),
    ButtonBackClick: sound.whoosh(up=false),
    AutoPlayStart: sound.chime([root + 12, root + 19], instruments.marimba),
    AutoPlayStop: sound.chime([root + 19, root + 12], instruments.marimba),
    Spin: sound.whoosh(),
    AutoSpin: sound.whoosh(),
    SpinBg: sound.whirr(1.6, root + if game.music.minor then 3 else 0),
    ReelStop: sound.thud(),
    SymbolHide: sound.pop(root + 12),
    SlotFire: sound.suspense(1.8, root - 5),
    SlotFireSuccessful: sound.sparkle(root + 24),
    SlotFireUnsuccessful: sound.thud(41),
    SmallWin: sound.win(root + 12, 4, lead),
    MediumWin: sound.win(root + 12, 8, lead),
    AutoSpinWinSound: sound.win(root + 12, 3, lead),
    LineWinEnum: sound.chime([root + 24], instruments.marimba),
    BigWin: sound.fanfare(root),
    ScatterWin: sound.fanfare(root + 5),
    BonusWin: sound.fanfare(root + 5),
    ['Symbol' + game.params.wild[0]]: sound.sparkle(root + 24),
    feature: sound.ding(root + 24),
    collect_game: sound.coins(),
  } + {
    // A scatter rings higher the further right it lands.
    ['ScatterStop' + reel]: sound.ding(sound.rise(root + 19, sound.PENTATONIC, 8)[reel])
    for reel in std.range(0, game.rules.reels - 1)
  } + {
    ['Symbol' + symbol.id]: sound.win(root + 12, 6, lead)
    for symbol in game.rules.symbols
    if symbol.role == 'high'
  }
