/*
 * Remembers the last selected page and, when a game closes, rebuilds the grid and the bottom panel
 * if they are absent.
 */
#include "lobby/modules/ModulesFactory.h"

#include "entityengine/EntityEngine.h"
#include "lobby/components_main/GamesCategories.h"
#include "lobby/components_main/PanelBottom.h"
#include "lobby/def/MsgDef.h"

namespace solvenna::lobby {

void ModulesFactory::init() {
    addListener(&ModulesFactory::onMessage);
}

void ModulesFactory::onMessage(const Envelope& msg) {
    if (const int* page = msg.as(MsgDef::PAGE_SELECTED))
        currentPage_ = *page;
    else if (msg.is(MsgDef::GAME_CLOSE))
        restoreModules();
}

void ModulesFactory::restoreModules() const {
    // An outdated grid is removed first, so that the check below finds none and builds its
    // successor.
    if (auto* kept = findModule<GamesCategories>(); kept && kept->fellBehindAGame())
        kept->removeSelf();
    if (!findModule<GamesCategories>()) {
        // The new grid may report its first page while it is built.
        const int page = currentPage_;
        // Building may overwrite currentPage_, hence the copy above.
        auto& grid = engine().addModule<GamesCategories>();
        grid.postInit();
        grid.setPage(page, true);
    }
    if (!findModule<PanelBottom>())
        engine().addModule<PanelBottom>().postInit();
}

} // namespace solvenna::lobby
