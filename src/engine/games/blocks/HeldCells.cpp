/*
 * Keeps the map of covers and the layer that displays them in step: a clip enters both in `cover`
 * and leaves both in `uncover`, which `release` calls for each held cell. Whether a cell is held
 * is read from the map alone, and `tellMovers` builds its row flags from it. Neither `cover` nor
 * `uncover` sends a message, so the movers learn of a change only when the caller next uses
 * `tellMovers` or `resetMovers`.
 */
#include "engine/games/blocks/HeldCells.h"

#include "engine/basecore/CModule.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

HeldCells::HeldCells(CModule& feature, const CSlots& reelsView, Container& parent)
    : feature_(feature), positions_(reelsView.symbolsPositions()), layer_(placeNew<Container>(feature, parent)) {
    // A tap on a cover is a tap on the reels.
    layer_->setInputEnabled(false);
}

std::vector<int> HeldCells::cells() const {
    std::vector<int> cells;
    for (const auto& [cell, cover] : covers_)
        cells.push_back(cell);
    return cells;
}

std::vector<int> HeldCells::findLoose(int symbol) const {
    const std::vector<int>& wheel = slotServer().GetWheel();
    std::vector<int> cells;
    // Stops at the end of the shorter list: `wheel` is indexed here, and a cell without a position
    // could not be covered afterwards.
    for (int cell = 0; cell < std::min(countOf(wheel), countOf(positions_)); ++cell)
        if (wheel[cell] == symbol && !holds(cell))
            cells.push_back(cell);
    return cells;
}

Clip* HeldCells::cover(int cell, std::string_view clipName, bool logsMissingClip) {
    // A cell outside the reels takes no spare clip. The null goes on to the overload, which tests
    // the cell first and so logs the cell, not a missing clip.
    const bool inReels = cell >= 0 && cell < countOf(positions_);
    return cover(cell, inReels ? findSpareAsset(clipName) : nullptr, clipName, logsMissingClip);
}

Clip* HeldCells::cover(int cell, Clip* clip, std::string_view clipName, bool logsMissingClip) {
    if (cell < 0 || cell >= countOf(positions_)) {
        logLine(concat(typeName(typeid(feature_)), " can not hold cell ", cell));
        return nullptr;
    }
    if (clip == nullptr) {
        if (logsMissingClip)
            logLine(concat(typeName(typeid(feature_)), " can not find resource: ", clipName));
        return nullptr;
    }
    // Comes after both tests, so that a call that fails leaves the earlier cover in place.
    uncover(cell);
    layer_->addChild(*clip).setPosition(positions_[cell]);
    covers_[cell] = *clip;
    return clip;
}

void HeldCells::uncover(int cell) {
    // The cell stops counting as held before its clip is touched. A cell without a cover ends
    // here.
    const auto entry = covers_.extract(cell);
    if (entry.empty())
        return;
    Clip& clip = *entry.mapped();
    clip.cancelCallbacks(&feature_);
    clip.cancelRun();
    clip.removeFromParent();
}

void HeldCells::maskWith(std::string_view clipName) {
    // The mask is itself a child of the layer, so a second call before the next release does
    // nothing either.
    if (!layer_->children().empty())
        return;
    if (Clip* mask = findSpareAsset(clipName))
        layer_->setMask(&layer_->addChild(*mask));
}

void HeldCells::tellMovers(const std::vector<int>& alsoHeld, Reels reels, Logged logged) const {
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        std::vector<bool> rows;
        std::vector<std::string> flags;
        // Cells are numbered reel by reel: with a height of 3, reel 2 has the cells 6, 7 and 8,
        // and holding only 7 gives false, true, false.
        for (int cell = reel * CSlots::Height(); cell < (reel + 1) * CSlots::Height(); ++cell) {
            rows.push_back(holds(cell) || ArrayUtils::contains(alsoHeld, cell));
            flags.emplace_back(rows.back() ? "true" : "false");
        }
        // A reel skipped here gets no message at all, so this call does not replace flags that it
        // was sent earlier.
        if (reels == Reels::WithHeldCells && !ArrayUtils::contains(rows, true))
            continue;
        feature_.SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {.reel = reel, .rows = rows});
        if (logged == Logged::Yes)
            logLine(concat("id: ", reel, " ", join(flags, ",")));
    }
}

void HeldCells::resetMovers() const {
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        feature_.SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {.reel = reel});
}

void HeldCells::release(int symbol) {
    // Loops over the copy that `cells` returns, because `uncover` erases from the map.
    for (const int cell : cells()) {
        uncover(cell);
        feature_.SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, symbol});
    }
    // The mask is not in `covers_`, so the loop has left it in the layer. Once it is gone,
    // `maskWith` can work again.
    layer_->setMask(nullptr);
    layer_->removeAllChildren();
}

} // namespace solvenna::engine
