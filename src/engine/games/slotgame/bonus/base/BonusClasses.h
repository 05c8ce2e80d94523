// The one table through which the bonus host makes its games, by the class names that configurations give.
#pragma once

#include "engine/games/slotgame/bonus/base/BonusGame.h"

#include <map>

namespace solvenna::engine {

class BonusClasses {
public:
    BonusClasses();

    template <std::derived_from<BonusGame> Game>
    void add(std::string_view className) {
        factories_.emplace(className, [](Clip& scene) -> Ref<BonusGame> { return make<Game>(scene); });
    }

    bool has(std::string_view className) const { return factories_.contains(className); }
    /// Empty for a class that is not in the table.
    Ref<BonusGame> create(std::string_view className, Clip& scene) const;

private:
    std::map<std::string, Ref<BonusGame> (*)(Clip& scene), std::less<>> factories_;
};

/// The runtime's table.
BonusClasses& BONUS_CLASSES();

} // namespace solvenna::engine
