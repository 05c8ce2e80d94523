#include "lobby/windows/collect_gifts/WindowCouponActivate.h"

#include "lobby/def/ArtDef.h"
#include "lobby/modules/CouponsRedeemer.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/utils/FormatString.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

WindowCouponActivate::WindowCouponActivate(bool shade)
    : BaseWindow(ArtDef::WINDOW_COUPON_ACTIVATE, shade),
      btnGetCoins_(addButton("btnGetCoins", LocalDef::BUTTON_GET_COINS, [this] { redeem(); })) {
    setTextByKey(TITLE_TF, LocalDef::ALERT_COUPON_ACTIVATE_TITLE);
}

void WindowCouponActivate::init() {
    stage()->setFocus(&graphicMC->child("code"));
}

void WindowCouponActivate::redeem() {
    const std::string code = FormatString::trim(graphicMC->child<TextField>("code").text());
    if (code.empty())
        return;
    btnGetCoins_->remove();
    getModule<CouponsRedeemer>().redeemCreditsCoupon(code);
    askToClose();
}

} // namespace solvenna::lobby
