// Shows the update alert when the server announces a newer application than this one.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class VersionBlocker : public Module {
public:
    /// Compares major, minor and patch numbers, as far as both versions have them.
    static bool isNewer(std::string_view version, std::string_view installed);

    void init() override;
};

} // namespace solvenna::lobby
