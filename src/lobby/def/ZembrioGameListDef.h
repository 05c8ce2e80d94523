// The games that this build can run, by id.
#pragma once

#include <map>
#include <string>

namespace solvenna::lobby {

struct GameListEntry {
    /// Within one unlock level, lower comes first.
    int sort = 0;
    int payTableCount = 0;
    /// Inside the content folder, with its closing slash.
    std::string resFolder;
    /// Announced, but not playable yet.
    bool coming = false;
    /// Installed with the application, so it needs no download.
    bool inPackage = false;
    /// The oldest runtime that can run it, as in "23,0,0,100"; empty for any.
    std::string player;
};

using GameTable = std::map<int, GameListEntry>;

struct ZembrioGameListDef {
    static const GameTable& data();
};

} // namespace solvenna::lobby
