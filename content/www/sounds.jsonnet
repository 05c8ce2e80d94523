// The lobby's sounds, which it fetches one by one.
local sound = import 'kit/sound.libsonnet';

local sounds = {
  background: sound.music(root=62, tempo=96, lead=sound.instruments.piano, seed=3),
  buttonClick: sound.click(),
  bonusClick: sound.coins(14),
  categoryBack: sound.whoosh(up=false),
  categoryForward: sound.whoosh(),
  gameClick: sound.chime([74, 78, 81, 86], step=0.06),
  buyCoinsClick: sound.coins(4),
  alertShow: sound.chime([81, 76], sound.instruments.marimba, 0.14),
  backToLobby: sound.chime([81, 78, 74], sound.instruments.harp),
  showPromo: sound.sparkle(),
  startDownload: sound.pop(),
  soundWin: sound.fanfare(62),
};

{ ['sounds/' + name + '.mp3']: sounds[name] for name in std.objectFields(sounds) }
