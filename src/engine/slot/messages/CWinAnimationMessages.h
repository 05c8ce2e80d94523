// The messages of the win displays, for modules that need nothing else of them.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

class CWinLine;
class CWinLinesContainer;

/// The base of CWinAnimation. The simple display takes the same messages.
struct CWinAnimationMessages {
    struct ContainerLine {
        CWinLinesContainer* container = nullptr;
        int lineIndex = 0;
    };

    /// Every win display removes itself.
    static constexpr Message<> DESTROY{"DESTROY"};
    /// Starts a display that was held. An answer of 0 means that there is no display.
    static constexpr Message<> START_INIT{"START_INIT"};
    /// The first pass over the wins has ended.
    static constexpr Message<> END_ANIMATION{"END_ANIMATION"};
    static constexpr Message<> IS_LIVE{"IS_LIVE"};
    static constexpr Message<bool> VISIBLE{"VISIBLE"};
    static constexpr Message<CWinLine*> LINE_START_SHOW{"LINE_START_SHOW"};
    static constexpr Message<> REMOVING{"REMOVING"};
    static constexpr Message<ContainerLine> SHOW_LINE_FROM_CONTAINER{"SHOW_LINE_FROM_CONTAINER"};
};

} // namespace solvenna::engine
