// Ostrival for the desktop with Trevalde's strip of options, Ulderby's shooting gallery and Graumond's heroes:
// "test/options-desktop/config".
local slot = import 'kit/slot/slot.libsonnet';

slot.desktop((import 'games/151/game.libsonnet')
             + slot.bonus.game(71, 'TrevaldeBonus2', 'strip', import 'option/trevalde/strip.libsonnet')
             + slot.bonus.game(73, 'UlderbyBonus2', 'gallery', import 'single/ulderby/bonus2/gallery.libsonnet')
             + slot.bonus.game(76, 'GraumondBonus2', 'heroes', import 'single/graumond/graumond.libsonnet'), 'options-desktop')
