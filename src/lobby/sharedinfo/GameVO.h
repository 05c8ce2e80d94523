// One entry of the lobby's game list.
#pragma once

#include <string>

namespace solvenna::lobby {

struct GameVO {
    GameVO clone() const { return *this; }

    int id = 0;
    std::string name;
    int category = 0;
    /// The path of its configuration in the content folder, without the file ending.
    std::string config;
    /// The player level that unlocks it.
    int level = 0;
    int isNew = 0;
    /// The server announces it without a configuration.
    bool isComing = false;
    bool coming = false;
    bool inPackage = false;
    int sort = 0;
    int payTableCount = 0;
    std::string resFolder;
    int featured = 0;
    bool locked = false;
    /// One of the large copies at the front of the list.
    bool isBig = false;
};

} // namespace solvenna::lobby
