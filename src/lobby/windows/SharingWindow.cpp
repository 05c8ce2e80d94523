/*
 * Lets the player answer a window once and, if the switch is on, posts its news to the feed. The
 * texts are written on reaching the stage and again once the window has opened, when the switch is
 * made too. A press on the share button leads either to share() of the derived class or straight
 * to closing. The derived class then calls publish or publishCoupon, which build the link and open
 * the dialog.
 */
#include "lobby/windows/SharingWindow.h"

#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/ui/ToggleBtn.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

// The resize pads a short list and cuts a long one, so the five reads are in range. {"7", "SPINS"}
// gives the id 7, the type SPINS and three empty texts.
CouponReport CouponReport::from(std::vector<std::string> fields) {
    fields.resize(5);
    return {.id = fields[0], .type = fields[1], .limit = fields[2], .value = fields[3], .win = fields[4]};
}

SharingWindow::SharingWindow(std::string_view artName, bool shade, std::string_view titleKey,
                             std::string_view messageKey)
    : BaseWindowAnimated(artName, shade, true), titleKey_(titleKey), messageKey_(messageKey) {}

// The texts have to be in place before the base class goes on with the art.
void SharingWindow::addedToStageHandler() {
    fillTexts();
    BaseWindowAnimated::addedToStageHandler();
}

bool SharingWindow::initShowed() {
    if (!BaseWindowAnimated::initShowed())
        return false;
    toggle_ = make<ToggleBtn>(*graphicMC, "share");
    toggle_->init();
    toggle_->setVisible(mayShare());
    fillTexts();
    btnShare->setCaption(LocaleManager::getString(LocalDef::BUTTON_OK));
    return true;
}

void SharingWindow::fillTexts() {
    setTextByKey(TITLE_TF, titleKey_);
    setTextByKey("message1", messageKey_);
}

bool SharingWindow::mayShare() const {
    return hasNews() && getModule<FacebookManager>().loginSuccess();
}

// Only the first press counts. Whether sharing is possible is asked again here, as the login may
// have changed since the switch was made. An implementation of share() has to see to the closing
// itself, as publish and publishCoupon do.
void SharingWindow::onShare() {
    if (std::exchange(answered_, true))
        return;
    BaseWindowAnimated::onShare();
    if (mayShare() && toggle_->isOn())
        share();
    else
        askToClose();
}

void SharingWindow::publish(const FeedPost& post) {
    openDialog(post, "", {});
    askToClose();
}

void SharingWindow::publishCoupon(const FeedPost& post, const CouponReport& coupon) {
    // The manager owns this, because the coupon is out even if the window has been replaced meanwhile.
    WindowsClientManager& manager = *windowsManager;
    // The window is held weakly and the id is copied, because both the window and the report may
    // be gone when the dialog ends. The server is told and the mouse is freed in either case.
    const auto onEnd = [&manager, window = Weak<SharingWindow>(this), id = coupon.id](const FacebookRequestResult&) {
        manager.getModule<ServerConnManager>().couponPublished(id);
        manager.disableMouseLock();
        if (window) {
            window->askToClose();
            window->releaseLinks();
        }
    };
    openDialog(post, concat("&coupon_id=", coupon.id, "&coupon_type=", coupon.type), {manager, onEnd});
}

// The variables are empty or start with "&", since they follow "?aff=1" directly: a coupon gives
// "?aff=1&coupon_id=7&coupon_type=SPINS&source=" and so on.
void SharingWindow::openDialog(const FeedPost& post, const std::string& linkVariables, DialogCallback onEnd) const {
    const auto& net = getModule<NetInfo>();
    SocialNetwork::FeedDialog dialog;
    dialog.name = post.headline;
    dialog.caption = post.text;
    dialog.picture = net.webResUrl + post.picture;
    dialog.link = concat(net.gameLink, "?aff=1", linkVariables, "&source=", post.source,
                         "&uid=", getModule<UserInfo>().facebookID);
    getModule<FacebookManager>().publishOnWall(std::move(dialog), std::move(onEnd));
}

std::string SharingWindow::playerName() const {
    const auto& user = getModule<UserInfo>();
    return user.firstName().empty() ? user.userFullName : user.firstName();
}

} // namespace solvenna::lobby
