/*
 * Plays groups of items in turn. Play shows the starting group, and each Update steps the items of
 * the current one, which report back through the listener methods. Their reports gather in
 * notices_ and are acted on after the items have been stepped: an ended item moves current_ to
 * another group, and the other reports go on to the listener. Groups have to come in through Push,
 * which makes this object the listener of their items.
 */
#include "engine/slot/win/winani/CWinAni.h"

#include "engine/slot/win/winani/CWinAniItemAni.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

bool anyItem(const CWinAni::Group& group, bool (IWinAniItem::*test)() const) {
    return std::ranges::any_of(group, [test](const Ref<IWinAniItem>& item) { return ((*item).*test)(); });
}

} // namespace

void CWinAni::Push(Group items) {
    for (const Ref<IWinAniItem>& item : items)
        item->SetWinAniItemListener(*this);
    groups_.push_back(std::move(items));
}

const CWinAni::Group& CWinAni::currentGroup() const {
    static const Group NONE;
    return hasIndex(groups_, current_) ? groups_[static_cast<std::size_t>(current_)] : NONE;
}

void CWinAni::showCurrentGroup(bool visible) {
    for (const Ref<IWinAniItem>& item : currentGroup())
        item->setVisible(visible);
}

void CWinAni::Play(bool firstTime) {
    // While it runs, another Play changes nothing, unless it is a first-time Play of an animation
    // with the wait trait, which starts over.
    if (playing_ && !(firstTime && traits_.wait))
        return;
    playing_ = true;
    if (current_ != 0)
        showCurrentGroup(false);
    // The first Play of a stack starts at group 0 and sets the flag, and later ones start at group
    // 1. The && keeps introPlayed_ false for other animations, which advance relies on to let them
    // loop through all their groups.
    current_ = hasIntroGroup() && std::exchange(introPlayed_, true) ? 1 : 0;
    showCurrentGroup(true);
}

void CWinAni::Reset() {
    if (playsOnItsOwn() || !std::exchange(playing_, false))
        return;
    for (const Group& group : groups_)
        for (const Ref<IWinAniItem>& item : group)
            item->setVisible(false);
}

void CWinAni::Update() {
    // Groups that take no time could follow one another for ever.
    for (std::size_t pass = 0; pass <= groups_.size() && playing_; ++pass)
        if (!runPass())
            return;
}

bool CWinAni::runPass() {
    for (const Ref<IWinAniItem>& item : currentGroup())
        item->Update();
    // Emptied before anything is acted on, so a report is handled once and groupStep is back at 1
    // for the next pass.
    const Notices notices = std::exchange(notices_, {});
    if (notices.itemEnd)
        advance(notices.groupStep);
    if (notices.nextLine && listener_)
        listener_->OnNextLine();
    if (notices.nextAni && listener_)
        listener_->OnNextAni();
    return notices.itemEnd;
}

void CWinAni::advance(int step) {
    if (traits_.extended)
        SendOwnModuleMessage(END_EXT);
    showCurrentGroup(false);
    // With three groups, a step of 1 from index 2 gives 3, which wraps to 0, while a step of -1
    // from index 2 gives 1. After a stack's intro the step does not matter, as the index is set to
    // 1.
    current_ += step;
    if (introPlayed_)
        current_ = 1;
    else if (!hasIndex(groups_, current_))
        current_ = 0;
    showCurrentGroup(true);
}

void CWinAni::OnRemoveWinAni() {
    if (listener_)
        listener_->OnRemoveWinAni();
}

int CWinAni::ProcessMessage(const Envelope& msg) {
    if (!traits_.extended) {
        if (msg.is(REMOVE_EXT))
            removeItems();
        return 0;
    }
    if (msg.is(PLAY_EXT)) {
        ToTopLayer(true);
        Play(true);
        return 1;
    }
    if (msg.is(WILL_END_EXT))
        return anyItem(currentGroup(), &IWinAniItem::willEnd);
    return msg.is(IS_EXT);
}

void CWinAni::removeItems() {
    playing_ = false;
    for (const Group& group : groups_)
        for (const Ref<IWinAniItem>& item : group)
            item->Remove();
}

void CWinAni::ToTopLayer(bool top) {
    for (const Group& group : groups_)
        for (const Ref<IWinAniItem>& item : group)
            item->ToTopLayer(top);
}

void CWinAni::setFastShow(bool fast) {
    for (const Ref<IWinAniItem>& item : currentGroup())
        item->setFastShow(fast);
}

void CWinAni::setIntroShow(bool intro) {
    for (const Ref<IWinAniItem>& item : currentGroup())
        item->setIntroShow(intro);
}

bool CWinAni::willSignal() const {
    // Looks ahead from the current group without wrapping round. A group in which no item will end
    // blocks the way to those behind it, so the search stops there.
    for (auto index = static_cast<std::size_t>(current_); playing_ && index < groups_.size(); ++index) {
        if (anyItem(groups_[index], &IWinAniItem::willAskForNextLine))
            return true;
        if (!anyItem(groups_[index], &IWinAniItem::willEnd))
            break;
    }
    return false;
}

CWinAniItemAni* CWinAni::getFirstWinAniItem() const {
    return groups_.empty() || groups_.front().empty() ? nullptr : groups_.front().front().as<CWinAniItemAni>();
}

} // namespace solvenna::engine
