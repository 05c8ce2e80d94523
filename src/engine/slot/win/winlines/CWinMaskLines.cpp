/*
 * Collects the rectangles of winning cells, turns them into a mask with holes, and sends that
 * through the module. Showing lines and resetting use the same message, so the latest call decides
 * what is masked.
 */
#include "engine/slot/win/winlines/CWinMaskLines.h"

#include "engine/basecore/utils/CExcludeMaskGen.h"
#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/winlines/CWinLinesContainer.h"
#include "platform/display/Shape.h"

namespace solvenna::engine {

namespace {

/// Whatever the size of the reels, this is all that stays of the pay lines while they are masked.
constexpr Rect MASK_AREA{0, 0, 800, 600};

} // namespace

void CWinMaskLines::ShowAllLines(std::initializer_list<const CWinLinesContainer*> containers) {
    std::vector<Rect> holes;
    for (const CWinLinesContainer* container : containers)
        container->FillAllRects(holes);
    sendMask(std::move(holes));
}

void CWinMaskLines::ShowLine(const CWinLinesContainer& container, int line) {
    std::vector<Rect> holes;
    container.FillRects(line, holes);
    sendMask(std::move(holes));
}

void CWinMaskLines::sendMask(std::vector<Rect> holes) {
    // With the option off a mask is still sent, just without holes, so the lines stay limited to
    // MASK_AREA.
    if (!gameParams().MaskLines)
        holes.clear();
    if (module_)
        module_->SendMessageExclude(MessagesVO::SET_LINES_MASK,
                                    CExcludeMaskGen::GenExcludeMask(MASK_AREA, holes).get());
}

void CWinMaskLines::Reset() {
    // Null stands for no mask at all, unlike a mask without holes.
    if (module_)
        module_->SendMessageExclude(MessagesVO::SET_LINES_MASK, nullptr);
}

void CWinMaskLines::Remove() {
    // Must come before the module is let go, since the message travels through it.
    Reset();
    module_.reset();
}

} // namespace solvenna::engine
