// The messages of the bonus host and its preloader, for modules that need nothing else of them.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

/// The base of BonusGameHolder.
struct BonusGameHolderMessages {
    static constexpr Message<> IS_LIVE{"IS_LIVE"};
    static constexpr Message<> DESTROY{"DESTROY"};
    /// The go signal after a spin's wins have been shown. The HUD and the respins act on it too.
    static constexpr Message<> START{"START"};
    /// The bonus's art is at hand.
    static constexpr Message<> LOADED{"LOADED"};
};

/// The base of CBonusLoader.
struct CBonusLoaderMessages {
    /// From 0 to 1.
    static constexpr Message<double> PROGRESS{"PROGRESS"};
    static constexpr Message<> CLEAR_PERCENTAGE{"CLEAR_PERCENTAGE"};
    static constexpr Message<> REMOVE{"REMOVE"};
};

} // namespace solvenna::engine
