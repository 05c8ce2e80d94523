// The base of the modules that a game's <handle_symbols> attaches to changes of the symbols on the reels. They are made
// last, so they hear each message after every other module of the slot.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/vo/GameVO.h"

namespace solvenna::engine {

class BaseSymbolHandler : public CSlotBaseController, public BaseSymbolHandlerMessages {
public:
    struct Cell {
        int reel = 0;
        int row = 0;
    };
    static constexpr Message<Cell> SYMBOL_ON_REEL_WAS_CHANGED{"SYMBOL_ON_REEL_WAS_CHANGED"};

    explicit BaseSymbolHandler(const FeatureContext& context);

protected:
    /// For a handler to load sounds of its own, with FeatureSoundsLoader.
    virtual void initSounds() {}

    Weak<CSlots> _reelsView;
    /// Of every visible cell, by its index.
    std::vector<Point> _symbolPositions;
    HandleSymbolVO _symbolHandlerVO;
};

} // namespace solvenna::engine
