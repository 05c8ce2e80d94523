/*
 * Runs one pick among six sock clips behind an intro pop-up. The socks are prepared unclickable,
 * the pop-up's button opens them for the pick, and the pick locks them all again. Each sock then
 * plays its "win" or "lose" stretch and shows its count in the matching text container.
 */
#include "engine/games/bonus/decoy/OlvistreBonus2.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

namespace {

constexpr int COUNT_FREESPINS[] = {7, 10, 12, 17, 21, 25};
constexpr int COUNT_SOCKS = 6;
constexpr std::string_view SOUNDS[] = {"introSound", "bgSound", "winSock"};

constexpr DecoyRevealRules RULES{
    .prizes = COUNT_FREESPINS,
    .options = PickOptions::One,
    .version = 0,
    .revealDelay = 1.5s,
    .exitDelay = 3s,
    .handOverDelay = 1s,
    .loopsOnlyBeforePick = true,
    .sounds = SOUNDS,
};

constexpr Frames HOVER_TIME{10};
constexpr GlowFilter HOVER_GLOW{.color = Color::rgb(0xFF6600), .blurX = 30, .blurY = 30, .strength = 2};
constexpr GlowFilter NO_GLOW{.color = Color::rgb(0xFF6600), .blurX = 0, .blurY = 0, .strength = 0};

} // namespace

OlvistreBonus2::OlvistreBonus2(Clip& scene) : DecoyReveal(scene, RULES) {
    setVisible(false);
}

int OlvistreBonus2::setUp() {
    Clip& popup = scene().child<Clip>("popup");
    popup.playToEnd();
    // The socks get their click handlers only from this button, so nothing can be picked while the
    // pop-up is still up.
    popup.child("BtnNext").onClick(this, [this, &popup] {
        offerSocks();
        popup.setVisible(false);
    });
    socks_.clear();
    // Clip names count from 1 and socks_ from 0: index 0 is "sock_1" and index 5 is "sock_6".
    for (int number = 1; number <= COUNT_SOCKS; ++number) {
        Clip& sock = scene().child<Clip>(concat("sock_", number));
        prepareSock(sock);
        socks_.push_back(&sock);
    }
    setVisible(true);
    showScene();
    return COUNT_SOCKS;
}

void OlvistreBonus2::prepareSock(Clip& sock) {
    sock.child("textContainerWin").setVisible(false);
    sock.gotoAndStop(1);
    // The "Hit" child only lends its shape as the hit area, so it is hidden itself, and the
    // children take no pointer events so that the sock receives them.
    DisplayObject& hit = sock.child("Hit");
    sock.setHitArea(hit);
    hit.setVisible(false);
    sock.setChildrenPointerEnabled(false);
    sock.setHandCursor(true);
    sock.setClickable(false);
    if (shared().isWeb()) {
        sock.onRollOver(this, [&sock] { glow(sock, true); });
        sock.onRollOut(this, [&sock] { glow(sock, false); });
    }
}

void OlvistreBonus2::glow(Clip& sock, bool shown) {
    if (shown)
        return void(tween(&sock, sock, HOVER_TIME).filter(HOVER_GLOW));
    // The filters are cleared only after the tween to zero strength; clearing them at once would
    // cut the fade short.
    tween(&sock, sock, HOVER_TIME).filter(NO_GLOW).then([&sock] { sock.setFilters({}); });
}

void OlvistreBonus2::offerSocks() {
    for (int index = 0; index < countOf(socks_); ++index)
        socks_[index]->onClick(this, [this, index] { pick(index); });
    for (Clip* sock : socks_)
        sock->setClickable();
}

void OlvistreBonus2::onPicked(int /*index*/) {
    for (Clip* sock : socks_)
        sock->setClickable(false);
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "winSock");
}

int OlvistreBonus2::spinsOf(const Value& data) const {
    const int count = DecoyReveal::spinsOf(data);
    // A count of 0 is logged but still returned, so the game goes on with it.
    if (count == 0)
        logLine(COUNT_ERROR);
    return count;
}

void OlvistreBonus2::showWon(int index, int count) {
    Clip& sock = *socks_.at(index);
    // The "win" stretch ends on the frame before "lose": with "lose" on frame 40 it stops at 39.
    // The lower bound of 1 keeps the end from becoming frame 0.
    sock.playFromTo("win", std::max(sock.frameOf("lose") - 1, 1));
    showCount(sock, "textContainerWin", count);
}

void OlvistreBonus2::showDecoy(int index, int value) {
    Clip& sock = *socks_.at(index);
    sock.playFromTo("lose", sock.totalFrames());
    showCount(sock, "textContainerLose", value);
}

void OlvistreBonus2::showCount(Clip& sock, std::string_view holder, int count) {
    auto& container = sock.child<Container>(holder);
    container.setVisible(true);
    bitmapText(container, "countText").setText(concat(count));
}

} // namespace solvenna::engine
