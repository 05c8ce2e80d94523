/*
 * Builds the two stacks of empty containers that the layout's getters pick from. The top stack
 * joins the module's display at once, while the bottom one goes by message to whoever draws the
 * pay lines.
 */
#include "engine/slot/win/winlines/CWinLinesUnderLayout.h"

#include "engine/shared/MessagesVO.h"

namespace solvenna::engine {

namespace {

constexpr int BOTTOM_LAYERS = 3;
// The highest index asked of this stack is OVERLAYS, 3, so it needs four layers.
constexpr int TOP_LAYERS = 4;

} // namespace

CLayers::CLayers(Container* board, int count) : base_(make<Container>()) {
    if (board)
        board->addChild(base_);
    for (int index = 0; index < count; ++index)
        base_->add<Container>();
}

Container* CLayers::GetLayer(int index) const {
    // With three layers, 2 is the last valid index.
    return index >= 0 && index < base_->numChildren() ? &base_->childAt<Container>(index) : nullptr;
}

void CLayers::Remove() {
    base_->removeAllChildren();
    base_->removeFromParent();
}

CWinLinesUnderLayout::CWinLinesUnderLayout(CModule& module)
    : module_(module),
      bottomLayers_(nullptr, BOTTOM_LAYERS),
      topLayers_(&module, TOP_LAYERS),
      invisLayer_(make<Container>()) {
    module.SendMessageExclude(MessagesVO::SET_ANIMATIONS_UNDER_LINES, &bottomLayers_.GetBaseLayer());
}

void CWinLinesUnderLayout::Remove() {
    bottomLayers_.Remove();
    topLayers_.Remove();
}

} // namespace solvenna::engine
