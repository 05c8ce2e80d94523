#include "engine/slot/view/components/AutoSpinsItems.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

AutoSpinsItem::AutoSpinsItem(Clip& clip, int spins, ChoiceHandler onChoice) : clip_(clip), spins_(spins) {
    clip.gotoAndStop(NORMAL);
    clip.setClickable();
    showOn(EventKind::PointerOver, OVER);
    showOn(EventKind::PointerOut, NORMAL);
    clip.onClick(this, [this, onChoice = std::move(onChoice)] { onChoice(spins_); });
}

void AutoSpinsItem::setSpinsNum(int spins) {
    spins_ = spins;
    for (const auto& caption : captions_)
        caption->setText(concat(spins));
}

void AutoSpinsItem::dispose() {
    scope().close();
}

BitmapTextField* AutoSpinsItem::addCaption(std::string_view name) {
    const auto caption = BitmapTextField::initBitmapText(*clip_, name);
    if (caption) {
        caption->disposeWith(this);
        captions_.emplace_back(caption)->setText(concat(spins_));
    }
    return caption.get();
}

void AutoSpinsItem::showOn(EventKind kind, ItemFrame frame) {
    clip_->on(kind, this, [this, frame] { show(frame); });
}

AutoSpinsListItem::AutoSpinsListItem(Clip& clip, int spins, ChoiceHandler onChoice)
    : AutoSpinsItem(clip, spins, std::move(onChoice)) {
    addCaption("spins_txt");
    showOn(EventKind::PointerDown, PRESSED);
    showOn(EventKind::PointerUp, NORMAL);
    showOn(EventKind::Click, PRESSED);
}

CAutoTableListItem::CAutoTableListItem(Clip& clip, int spins, ChoiceHandler onChoice)
    : AutoSpinsItem(clip, spins, std::move(onChoice)), normal_(addCaption("count")), over_(addCaption("countOver")) {
    clip.setHitArea(clip.find("hit"));
    show(NORMAL);
}

void CAutoTableListItem::show(ItemFrame frame) {
    AutoSpinsItem::show(frame);
    const bool hovered = frame == OVER;
    if (normal_)
        normal_->setVisible(!hovered || !over_);
    if (over_)
        over_->setVisible(hovered);
    if (DisplayObject* dot = clip().find("dot"))
        dot->setVisible(hovered);
}

} // namespace solvenna::engine
