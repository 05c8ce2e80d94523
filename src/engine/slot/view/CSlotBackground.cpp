/*
 * Puts the main scenery clip on display and lets the background itself take the pointer only on
 * mobile.
 */
#include "engine/slot/view/CSlotBackground.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"

namespace solvenna::engine {

void CSlotBackground::init() {
    setPointerEnabled(shared().isMobile());
    setChildrenPointerEnabled(false);
    background_ = addChild(asset("Main"));
}

} // namespace solvenna::engine
