// Ostrival with the items-and-wheels bonus under id 5 on art that has only three arrows, mcArrow0 to mcArrow2. The
// configuration is "test/tobbrick-three-arrows/config".
local slot = import 'kit/slot/slot.libsonnet';

// `art` without the clips named in `names`, at any depth.
local without(names, art) =
  if std.isArray(art) then
    [without(names, item) for item in art if !(std.isObject(item) && std.member(names, std.get(item, 'name', '')))]
  else if std.isObject(art) && std.objectHas(art, 'children') then
    art { children: without(names, art.children) }
  else art;

local scene = without(['mcArrow3', 'mcArrow4'], (import 'games/186/sweets.libsonnet').scene);

slot.variant(import 'games/151/game.libsonnet',
             'tobbrick-three-arrows',
             slot.bonus.game(5, 'TobbrickBonus', 'tobbrick', scene))
