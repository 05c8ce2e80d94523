/*
 * Routes the items of a reply to the targets. The picked item is shown first; `onPickShown` then
 * either proceeds or, after a final reply, has `showOther` turn over the rest and finish. Each of
 * these steps waits for a callback that a target is given, or runs directly when no target could
 * take it.
 */
#include "engine/games/blocks/PickBoard.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

PickBoard::PickBoard(Clip& scene, PickBoardRules rules)
    : BaseContainer(scene), rules_(rules), clip_(scene.child<Clip>(rules.boardName)) {}

void PickBoard::addTargets(const TargetMaker& makeTarget) {
    for (Clip* art : clip_->numbered<Clip>("mcTarget", 0)) {
        // The index is the count before this target is added, so the first target gets 0.
        const Ref<BoardTarget>& target = targets_.emplace_back(makeTarget(*art, countOf(targets_)));
        target->scope().nestIn(*this);
        target->addListeners([this](int index) { clickHandler(index); });
    }
}

std::vector<LevelItem> PickBoard::itemsOf(const Value& reply) const {
    return LevelReply::itemsOf(reply["data"]["items"]);
}

void PickBoard::restore(const Value& record) {
    setLastReply(record);
    // The callback is empty, because reopening old picks must not move the game on.
    for (const LevelItem& item : itemsOf(record))
        show(item, {}, false, rules_.logsWrongRestoredIds);
}

void PickBoard::gotResponse(const Value& reply) {
    setLastReply(reply);
    const std::vector<LevelItem> items = itemsOf(reply);
    // Targets count from 0 and items from 1: target 4 shows item 5.
    const LevelItem* picked = findPicked(items, selectedId() + 1);
    const Callback next = [this] { onPickShown(); };
    const bool isShown = picked != nullptr && show(*picked, next, false);

    winTypeReaction(isShown ? std::optional(picked->type) : std::nullopt);
    // No target has received `next` in this case, so the board would wait forever without this
    // call.
    if (!isShown)
        next();
}

void PickBoard::onPickShown() {
    if (isFinal(lastReply()))
        showOther();
    else
        proceed();
}

void PickBoard::showOther() {
    // Also those that the reply leaves out: nothing can be picked any more.
    for (const Ref<BoardTarget>& target : targets_)
        target->removeListeners();

    Callback continuation = [this] { finish(); };
    // Only the first item shown carries the continuation, so `finish` is not called once per
    // target. With item 1 picked and 2 and 3 left, 2 carries it and 3 gets an empty callback.
    for (const LevelItem& item : itemsOf(lastReply()))
        if (!item.selected && show(item, continuation, true))
            continuation = nullptr;
    // Still set if no item was left to show, as when all listed ones are picked.
    if (continuation)
        continuation();
}

bool PickBoard::show(const LevelItem& item, Callback onShown, bool isOther, bool logsWrongId) {
    if (item.number < 1 || item.number > countOf(targets_)) {
        // Subtracts 1.0 and not 1, because the smallest int, which a server could send, would
        // overflow in int arithmetic.
        if (logsWrongId)
            logLine(concat("id \"", item.number - 1.0, "\" from response is wrong"));
        return false;
    }
    at(targets_, item.number - 1, "the targets")->showResult(shownValue(item), item.type, std::move(onShown), isOther);
    return true;
}

} // namespace solvenna::engine
