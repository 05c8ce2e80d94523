#include "lobby/windows/collect_gifts/WindowCouponActivate.h"

#include "lobby/def/ArtDef.h"
#include "lobby/modules/CouponsRedeemer.h"
#include "lobby/ui/ButtonWithTf.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

WindowCouponActivate::WindowCouponActivate(bool shade)
    : BaseWindow(ArtDef::WINDOW_COUPON_ACTIVATE, shade, true),
      btnGetCoins_(addButton("btnGetCoins", LocalDef::BUTTON_GET_COINS, [this] { redeem(); })) {
    setTextByKey(TITLE_TF, LocalDef::ALERT_COUPON_ACTIVATE_TITLE);
    // Enter in the field does what the button does, as a player who has typed a code expects.
    graphicMC->child("code").on(EventKind::KeyDown, this, [this](const Event& key) {
        if (key.keyCode == keys::ENTER)
            redeem();
    });
}

void WindowCouponActivate::init() {
    stage()->setFocus(&graphicMC->child("code"));
}

void WindowCouponActivate::redeem() {
    // A typed code loses the blanks on both sides, which the player cannot see.
    const std::string code = solvenna::trim(graphicMC->child<TextField>("code").text());
    // A second Enter while the window fades out would send the code again.
    if (code.empty() || std::exchange(sent_, true))
        return;
    btnGetCoins_->remove();
    getModule<CouponsRedeemer>().redeemCreditsCoupon(code);
    askToClose();
}

} // namespace solvenna::lobby
