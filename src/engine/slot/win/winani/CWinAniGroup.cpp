/*
 * Makes the animations of a group take turns. Each is wrapped in an item that asks CanPlay before
 * it starts and passes the animation's reports on. The group keeps in top_ the highest-priority
 * animation that has asked to play, and OnEndAni hands the turn back to it when another one
 * finishes.
 */
#include "engine/slot/win/winani/CWinAniGroup.h"

#include "engine/core/EngineCore.h"

namespace solvenna::engine {

CWinAniGroupItem::CWinAniGroupItem(Weak<IWinAniGroupListener> group, IWinAni& ani)
    : group_(std::move(group)), ani_(ani) {
    ani.SetWinAniListener(*this);
}

void CWinAniGroupItem::Play(bool firstTime) {
    if (!group_ || group_->CanPlay(*this, firstTime))
        ani_->Play(firstTime);
}

void CWinAniGroupItem::Reset() {
    if (group_)
        group_->OnReset();
    ani_->Reset();
}

void CWinAniGroupItem::OnNextLine() {
    if (group_)
        group_->OnEndAni(*this);
    if (listener_)
        listener_->OnNextLine();
}

void CWinAniGroupItem::OnRemoveWinAni() {
    if (listener_)
        listener_->OnRemoveWinAni();
}

void CWinAniGroupItem::OnNextAni() {
    if (listener_)
        listener_->OnNextAni();
}

void CWinAniGroup::Push(IWinAni& ani, const CWinAniDef& def) {
    entries_.push_back({make<CWinAniGroupItem>(this, ani), def.Priority, def.Id});
}

CWinAniGroupItem* CWinAniGroup::GetWinAni(std::string_view id) const {
    for (const Entry& entry : entries_)
        if (entry.id == id)
            return entry.item.get();
    return nullptr;
}

bool CWinAniGroup::CanPlay(IWinAni& ani, bool firstTime) {
    if (ani.playsOnItsOwn())
        return false;
    // On equal priority the earlier one stays on top, as only a greater value replaces it.
    if (const int priority = priorityOf(ani); priority > topPriority_) {
        top_ = ani;
        topPriority_ = priority;
    }
    // A first-time Play is let through whatever the priority; a repeat is left to the top
    // animation.
    if (!firstTime && top_.get() != &ani)
        return false;
    resetAllBut(ani);
    return true;
}

void CWinAniGroup::OnEndAni(IWinAni& ani) {
    if (!top_ || top_.get() == &ani)
        return;
    resetAllBut(*top_);
    top_->Play(false);
}

void CWinAniGroup::OnReset() {
    if (locked_)
        return;
    top_.reset();
    topPriority_ = 0;
}

int CWinAniGroup::priorityOf(const IWinAni& ani) const {
    for (const Entry& entry : entries_)
        if (entry.item.get() == &ani)
            return entry.priority;
    EngineCore::ReportError("Unknown animation group item");
    return 0;
}

void CWinAniGroup::resetAllBut(const IWinAni& kept) {
    // Resetting an item calls OnReset on this group, which would forget top_ in the middle of a
    // change of turns. The lock makes those calls do nothing, so only a Reset from outside clears
    // it.
    locked_ = true;
    for (const Entry& entry : entries_)
        if (entry.item.get() != &kept)
            entry.item->Reset();
    locked_ = false;
}

} // namespace solvenna::engine
