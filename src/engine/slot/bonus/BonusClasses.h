// The one table through which the bonus host makes its games, by the class names that configurations give. Each
// family of games puts its classes in from its own file (see ClassTable.h).
#pragma once

#include "engine/basecore/ClassTable.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class BonusClasses : public ClassTable<BonusClasses, BonusGame, Clip&> {
public:
    BonusClasses();

    using ClassTable::add;
    template <std::derived_from<BonusGame> Game>
    void add(std::string_view className) {
        add(className, &makeGame<Game>);
    }

private:
    template <class Game>
    static Ref<BonusGame> makeGame(Clip& scene) {
        return make<Game>(scene);
    }
};

/// The runtime's table.
BonusClasses& BONUS_CLASSES();

} // namespace solvenna::engine
