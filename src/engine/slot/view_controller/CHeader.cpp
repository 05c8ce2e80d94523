#include "engine/slot/view_controller/CHeader.h"

#include "engine/Tweens.h"
#include "engine/basecore/CFader.h"
#include "engine/basecore/CFunctions.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"

namespace solvenna::engine {

void CHeader::init() {
    setInputEnabled(false);
    clip_ = addChild(asset("Header"));
}

int CHeader::ProcessMessage(const Envelope& msg) {
    if (msg.isAnyOf(SHOW, SHOW_NOW))
        show(msg.is(SHOW) ? Manner::Slide : Manner::AtOnce);
    else if (msg.isAnyOf(HIDE, HIDE_NOW))
        hide(msg.is(HIDE) ? Manner::Slide : Manner::AtOnce);
    else if (msg.is(HIDE_ALPHA))
        fadeOut();
    else if (const bool* permitted = msg.as(PERMIT_HIDING))
        hidingPermitted_ = *permitted;
    else if (const bool* affordable = msg.as(MessagesVO::ENABLE_HEAVY_ANIMATION))
        setAnimated(*affordable);
    else if (msg.is(DESTROY))
        RemoveSelf();
    else
        return msg.is(IS_LIVE);
    return 1;
}

void CHeader::show(Manner manner) {
    if (!std::exchange(away_, false))
        return;
    fade_.cancel();
    clip_->setAlpha(1);
    setVisible(true);
    if (manner == Manner::Slide)
        slide(Dh, 0);
}

void CHeader::hide(Manner manner) {
    if (!hidingPermitted_ || std::exchange(away_, true))
        return;
    if (manner == Manner::Slide)
        slide(0, Dh);
    else
        setVisible(false);
}

void CHeader::fadeOut() {
    away_ = true;
    fade_.replace(tween(this, *clip_, MOVE_DT).alpha(0));
}

void CHeader::slide(double from, double to) {
    updater().add<CFader>(SLIDE, CFader::yOf(*this), from, to, MOVE_DT, CFunctions::FSqr01,
                          [this] { setVisible(!away_); });
}

void CHeader::setAnimated(bool animated) {
    if (animated) {
        clip_->play();
        return;
    }
    clip_->stop();
    for (const auto& part : clip_->children())
        if (auto* clip = part->as<Clip>())
            clip->stop();
}

} // namespace solvenna::engine
