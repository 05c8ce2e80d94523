/*
 * Celebrates a level with its reward, and can post the coupon that came with it. The constructor
 * keeps the reward and the coupon and asks for the account again; the texts and the post then use
 * those kept values, while the level is read from the account at each use. Reaching the stage
 * brings the games menu up to date, and removing the links tells the engine to play on.
 */
#include "lobby/windows/progress/WindowNewLevel.h"

#include "lobby/Brand.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/modules/AdjustModule.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/utils/FormatString.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/text/MoneyFormatter.h"

#include <cmath>

namespace solvenna::lobby {

WindowNewLevel::WindowNewLevel(bool shade, const std::vector<std::string>& coupon)
    : SharingWindow(ArtDef::WINDOW_NEW_LEVEL, shade, LocalDef::ALERT_NEW_LEVEL_TITLE,
                    LocalDef::ALERT_NEW_LEVEL_MESSAGE),
      reward_(getModule<UserInfo>().LevelUpReward) {
    // An empty list leaves coupon_ unset, and hasNews then answers false.
    if (!coupon.empty())
        coupon_ = CouponReport::from(coupon);
    connectionManager->getUserInfoAgain();
}

int WindowNewLevel::level() const {
    return getModule<UserInfo>().Level();
}

void WindowNewLevel::addedToStageHandler() {
    SharingWindow::addedToStageHandler();
    const auto& games = GamesInfo::games();
    // The menu is updated only when some game opens at exactly this level.
    if (std::any_of(games.begin(), games.end(), [this](const GameVO& game) { return game.level == level(); }))
        windowsManager->updateGamesMenu();
    // Only odd levels are passed on here: 7 is, 8 is not.
    if (level() % 2 != 0)
        getModule<AdjustModule>().levelUp(level());
}

bool WindowNewLevel::initShowed() {
    // If the base's step fails, the level is not tracked.
    if (!SharingWindow::initShowed())
        return false;
    dispatch(SignalsDef::TRACK_LEVEL_UP, level());
    return true;
}

void WindowNewLevel::fillTexts() {
    SharingWindow::fillTexts();
    setText("tfLevel", concat(level()));
    // "Your reward is in your balance" says nothing without the amount.
    if (!std::isnan(reward_))
        setText(REWARD_TF, MoneyFormatter::getFull(reward_));
}

void WindowNewLevel::share() {
    // The optional is followed without a test, so this may be called only while hasNews is true.
    const std::string gift = concat(UserInfo::currency, coupon_->value);
    const std::string reward = concat(UserInfo::currency, FormatString::toPositionalNotation(toFixed(reward_, 2)));
    const std::string textKey(Brand::current().textKey(LocalDef::MAIN_NEW_LEVEL_CAPTION));
    publishCoupon({.headline = LocaleManager::getString(LocalDef::MAIN_NEW_LEVEL_TEXT_1, coupon_->limit, gift),
                   .text = LocaleManager::getString(textKey, playerName(), level(), reward),
                   .picture = "feed_icons/level_up.png",
                   .source = PublishSourceID::LEVEL_UP},
                  *coupon_);
}

void WindowNewLevel::removeLinks() {
    SharingWindow::removeLinks();
    auto& game = ToEngineMessagesSender::getInstance();
    game.sendContinuePlaying();
    game.sendUnLockSpaceKey();
}

} // namespace solvenna::lobby
