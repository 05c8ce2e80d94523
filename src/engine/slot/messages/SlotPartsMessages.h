// The messages of the parts around the reels, for modules that need nothing else of them.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

/// The base of CLines. The simple display's lines take the same messages.
struct CLinesMessages {
    static constexpr Message<> HIDE_LINES{"HIDE_LINES"};
    static constexpr Message<bool> VISIBLE{"VISIBLE"};
};

/// The base of CTablePage.
struct CTablePageMessages {
    static constexpr Message<> IS_LIVE{"IS_LIVE"};
    static constexpr Message<> CLOSE{"CLOSE"};
    /// The bet or the lines have changed.
    static constexpr Message<> UPDATE_TABLE_WIN{"UPDATE_TABLE_WIN"};
};

/// The base of SymbolHighlightController.
struct SymbolHighlightMessages {
    /// A highlight that answers either has played its own stop sound in place of the reel's.
    static constexpr Message<int> THERE_IS_STOP_ANIMATION_ON_REEL{"THERE_IS_STOP_ANIMATION_ON_REEL"};
    static constexpr Message<> THERE_ARE_STOP_ANIMATIONS{"THERE_ARE_STOP_ANIMATIONS"};
    static constexpr Message<> IS_LIVE{"IS_LIVE"};
};

/// The base of CLineButtons.
struct CLineButtonsMessages {
    /// The opposite of MessagesVO::ENABLE_LINE_BUTTONS. It also closes the HUD's tables.
    static constexpr Message<> DISABLE_BUTTONS{"DISABLE_BUTTONS"};
};

/// The base of FeaturePanel.
struct FeaturePanelMessages {
    /// False takes the panel, and the lobby's button for it, out of reach until it is sent with true.
    static constexpr Message<bool> VISIBLE{"VISIBLE"};
    /// Has the lobby draw the player's eye to that button.
    static constexpr Message<> SHOW_ACTION{"SHOW_ACTION"};
};

} // namespace solvenna::engine
