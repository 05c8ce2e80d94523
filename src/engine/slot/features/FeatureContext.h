// The parts of the running slot from which a feature's constructor is served.
#pragma once

#include "platform/core/Object.h"

namespace solvenna {
class Container;
}

namespace solvenna::engine {

class CSlots;
class SlotHudController;
class SlotHudView;
struct HandleSymbolVO;

struct FeatureContext {
    CSlots& reelsView;
    /// The extra animation layer or, for the few features that ask for it on the desktop, the HUD view.
    Weak<Container> layer;
    /// Empty for the features that are made before the HUD.
    Weak<SlotHudController> hudController;
    Weak<SlotHudView> hudView;
    /// The bonus that a fixed respin plays.
    std::string bonusId{};
    /// The record of a symbol handler.
    const HandleSymbolVO* handledSymbol = nullptr;
};

} // namespace solvenna::engine
