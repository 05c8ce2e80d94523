/*
 * Builds the game table on the first call and gives every caller the same read-only map.
 */
#include "lobby/def/ZembrioGameListDef.h"

namespace solvenna::lobby {

const GameTable& ZembrioGameListDef::data() {
    // Fields left out keep their defaults: playable, not installed with the application, any
    // runtime. Within one unlock level, 185 with sort -24 comes after 184 with -25.
    static const GameTable table{
        {151, {-3, 3, "games/ostrival/"}},   {152, {0, 5, "games/kastiloo/"}},    {161, {-12, 4, "games/ombresk/"}},
        {162, {-2, 5, "games/velquist/"}},   {171, {-22, 5, "games/renquish/"}},  {174, {-25, 5, "games/pillowick/"}},
        {179, {-25, 5, "games/haskivo/"}},   {184, {-25, 5, "games/dravoline/"}}, {185, {-24, 5, "games/gruntavel/"}},
        {186, {-25, 6, "games/tobbrick/"}},  {187, {-23, 5, "games/ruskabel/"}},  {188, {-25, 7, "games/vormanda/"}},
        {192, {-25, 5, "games/juvrenne/"}},  {193, {-25, 5, "games/oblunde/"}},   {195, {-25, 4, "games/wistrane/"}},
        {197, {-25, 4, "games/mirrowell/"}}, {211, {-25, 5, "games/yembrook/"}},
    };
    return table;
}

} // namespace solvenna::lobby
