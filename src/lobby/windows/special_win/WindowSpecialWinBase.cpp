/*
 * Runs the three big win windows from one class, with a constant record per kind supplying art,
 * texts and feed picture. The win is parsed once from the game's report and then used for both the
 * displayed amount and the shared post. Showing the window locks the space key in the engine, and
 * removeLinks() unlocks it under the same SPECIAL_WIN reason, so the two calls must keep using the
 * same constant.
 */
#include "lobby/windows/special_win/WindowSpecialWinBase.h"

#include "engine/shared/ConstantsVO.h"
#include "lobby/def/ArtDef.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/utils/ClientUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

// What sets one kind of win apart. The header only declares it, which is enough for the reference
// that a window keeps; that reference needs a record that outlives the window, as the constants
// below do.
struct SpecialWinKind {
    std::string_view art;
    std::string_view title;
    std::string_view message;
    std::string_view feedHeadline;
    std::string_view feedText;
    // A pointer to a member function, not a finished address, because the picture depends on the
    // game that is current when the player shares.
    std::string (GamesInfo::*feedPicture)() const;
};

namespace {

using Text = LocalDef;

constexpr SpecialWinKind BIG{ArtDef::WINDOW_BIG_WIN,        Text::ALERT_BIG_WIN_TITLE,
                             Text::ALERT_BIG_WIN_MESSAGE_1, Text::MAIN_BIG_WIN_CAPTION,
                             Text::MAIN_BIG_WIN_TEXT,       &GamesInfo::getCurrentGameBigWinImageURL};
constexpr SpecialWinKind EXTRA{ArtDef::WINDOW_EXTRA_BIG_WIN,        Text::ALERT_EXTRA_BIG_WIN_TITLE,
                               Text::ALERT_EXTRA_BIG_WIN_MESSAGE_1, Text::MAIN_EXTRA_BIG_WIN_CAPTION,
                               Text::MAIN_EXTRA_BIG_WIN_TEXT,       &GamesInfo::getCurrentGameExtraBigWinImageURL};
constexpr SpecialWinKind MEGA{ArtDef::WINDOW_MEGA_BIG_WIN,        Text::ALERT_MEGA_BIG_WIN_TITLE,
                              Text::ALERT_MEGA_BIG_WIN_MESSAGE_1, Text::MAIN_MEGA_BIG_WIN_CAPTION,
                              Text::MAIN_MEGA_BIG_WIN_TEXT,       &GamesInfo::getCurrentGameMegaBigWinImageURL};

} // namespace

WindowSpecialWinBase::WindowSpecialWinBase(const SpecialWinKind& kind, bool shade, const std::string& data)
    : SharingWindow(kind.art, shade, kind.title, kind.message),
      kind_(kind),
      win_(toNumber(CouponReport::from(split(data, ";")).win)) {}

std::string WindowSpecialWinBase::getWinCoins() const {
    return MoneyFormatter::getFull(win_);
}

bool WindowSpecialWinBase::initShowed() {
    // If the base class declines, the lock is not sent and the refusal is passed on.
    if (!SharingWindow::initShowed())
        return false;
    ToEngineMessagesSender::getInstance().sendLockSpaceKey(engine::ConstantsVO::SPECIAL_WIN);
    return true;
}

// Replaces the live text by a picture of it. A repeated call removes the earlier picture first, so
// amounts do not pile up on each other. Art without a tfWin field is left alone.
void WindowSpecialWinBase::updateAnimated() {
    auto* field = graphicMC->find<TextField>("tfWin");
    if (!field)
        return;
    field->setBold(true);
    field->setText(getWinCoins());
    if (winPicture_)
        winPicture_->removeFromParent();
    // The picture is made while the field is still visible and already holds the bold amount; the
    // field is hidden only afterwards. The clip keeps the picture as its child, and winPicture_
    // merely watches it.
    winPicture_ = graphicMC->addChild(ClientUtils::rasterizeClip(*field));
    field->setVisible(false);
}

void WindowSpecialWinBase::share() {
    const auto& games = getModule<GamesInfo>();
    // The headline takes the amount and then the game's name, while the text takes the player's
    // name, so translated strings must expect their arguments in that order.
    publish({.headline = LocaleManager::getString(kind_.feedHeadline, getWinCoins(), games.getCurrentGameName()),
             .text = LocaleManager::getString(kind_.feedText, playerName()),
             .picture = (games.*kind_.feedPicture)(),
             .source = PublishSourceID::JACKPOT});
}

void WindowSpecialWinBase::removeLinks() {
    SharingWindow::removeLinks();
    ToEngineMessagesSender::getInstance().sendUnLockSpaceKey(engine::ConstantsVO::SPECIAL_WIN);
}

// The three constructors stand here rather than in the header because the records they pass are
// visible in this file alone.
WindowBigWin::WindowBigWin(bool shade, const std::string& data) : WindowSpecialWinBase(BIG, shade, data) {}

WindowExtraBigWin::WindowExtraBigWin(bool shade, const std::string& data) : WindowSpecialWinBase(EXTRA, shade, data) {}

WindowMegaBigWin::WindowMegaBigWin(bool shade, const std::string& data) : WindowSpecialWinBase(MEGA, shade, data) {}

} // namespace solvenna::lobby
