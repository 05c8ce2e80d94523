/*
 * Runs a board of targets from which the player picks. A reply shows the picked target, and once
 * that is shown the board either goes on through `proceed` or, after a final reply, uncovers the
 * others and finishes. Every result passes through `show`, which tells whether a target took it;
 * the callers rely on this to go on themselves when none did.
 */
#include "engine/games/slotgame/bonus/board/PickBoard.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

PickBoard::PickBoard(Clip& scene, TargetMaker makeTarget, std::string_view boardName)
    : BaseContainer(scene), clip_(scene.child<Clip>(boardName)), makeTarget_(std::move(makeTarget)) {}

void PickBoard::init() {
    for (Clip* art : clip_->numbered<Clip>("mcTarget", 0)) {
        // The count is taken before the push, so the first target gets index 0.
        targets_.push_back(makeTarget_(*art, countOf(targets_)));
        targets_.back()->addListeners([this](int index) { clickHandler(index); });
    }
}

std::vector<LevelItem> PickBoard::itemsOf(const Value& reply) const {
    return LevelReply::itemsOf(reply["data"]["items"]);
}

void PickBoard::restore(const Value& record) {
    setLastReply(record);
    // No callback is given, so restoring shows the old picks without moving the game on.
    for (const LevelItem& item : itemsOf(record))
        show(item, {}, false);
}

void PickBoard::gotResponse(const Value& reply) {
    setLastReply(reply);
    const std::vector<LevelItem> items = itemsOf(reply);
    // Targets count from 0 and items from 1: a pick of target 4 looks for item 5, which `show`
    // turns back into index 4.
    const LevelItem* picked = findPicked(items, selectedId() + 1);
    const Callback next = [this] { onPickShown(); };
    const bool isShown = picked != nullptr && show(*picked, next, false);

    if (winTypeReaction)
        winTypeReaction(isShown ? std::optional(picked->type) : std::nullopt);
    // With no target showing anything, nobody else would call `next` and the board would stand
    // still.
    if (!isShown)
        next();
}

void PickBoard::onPickShown() {
    if (isFinal(lastReply()))
        showOther();
    else if (const Callback next = proceed)
        next();
}

void PickBoard::showOther() {
    // Also those that the reply leaves out: nothing can be picked any more.
    for (const Ref<BoardTarget>& target : targets_)
        target->removeListeners();

    Callback continuation = [this] { finish(); };
    // Only the first target shown carries the continuation, so `finish` is not called once for
    // each. If items 1 to 3 come and 2 was picked, item 1 carries it and item 3 gets an empty one.
    for (const LevelItem& item : itemsOf(lastReply()))
        if (!item.selected && show(item, continuation, true))
            continuation = nullptr;
    if (continuation)
        continuation();
}

bool PickBoard::show(const LevelItem& item, Callback onShown, bool isOther) {
    // With nine targets, numbers 1 to 9 pass; 0 and 10 are logged and refused, and `onShown` is
    // not called.
    if (item.number < 1 || item.number > countOf(targets_)) {
        logLine(concat("id \"", item.number - 1.0, "\" from response is wrong"));
        return false;
    }
    at(targets_, item.number - 1, "the targets")->showResult(shownValue(item), item.type, std::move(onShown), isOther);
    return true;
}

void PickBoard::dispose() {
    BaseContainer::dispose();
    winTypeReaction = nullptr;
    for (const Ref<BoardTarget>& target : targets_) {
        target->removeListeners();
        target->scope().close();
    }
}

} // namespace solvenna::engine
