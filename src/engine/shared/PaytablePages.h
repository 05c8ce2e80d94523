// The pages of a game's paytable, which the lobby's paytable window shows. A page is the game's own asset when the game
// has loaded it, and is otherwise loaded and registered as the game would, so both find it the next time. The core's
// asset manager keeps the pages, so the core answers this (`core/loader/mobile/PaytablePages.cpp`).
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Scope.h"

#include <functional>
#include <string>
#include <string_view>

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

/// Shows the page at once, as far as it has come (null while it loads), and once more when its load has settled.
/// `url` is where to fetch a page that is not registered yet.
Connection showPaytablePage(const std::string& name, std::string_view url, Owner owner,
                            std::function<void(Clip* page)> show);

} // namespace solvenna::engine
