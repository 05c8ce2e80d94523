/*
 * Builds a pop-up from a piece of art, fills its numbered texts and turns its buttons into
 * messages for the play state. The constructor finds the window inside the art, and addButton()
 * looks for its button clips there. Closing takes the buttons away first and then runs two
 * animations side by side, a chain of flips and a fade; the end of the fade finishes the pop-up.
 */
#include "lobby/games/wheelFortune/ui/BasePopup.h"

#include "lobby/LobbyArt.h"
#include "lobby/Tweens.h"
#include "lobby/components/Label.h"
#include "lobby/games/wheelFortune/modules/Sounds.h"
#include "lobby/games/wheelFortune/vo/WheelMsgVO.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/ui/ButtonWithTf.h"

namespace solvenna::lobby::wheel {

namespace {

constexpr double LEAN_ANGLE = 30;
constexpr Seconds LEAN_TIME = 0.2s;
constexpr double FLIP_ANGLES[] = {-90, 0, -90, 0, -90, 0};
constexpr Seconds FLIP_TIME = 0.1s;
constexpr double END_SCALE = 0.2;
constexpr Seconds FADE_TIME = 1s;

} // namespace

BasePopup::BasePopup(std::string_view artClass, std::initializer_list<std::string_view> messageKeys) {
    window_ = addChild(LobbyArt::create(artClass)).child<Clip>("window");
    int number = 0;
    for (const std::string_view key : messageKeys)
        Label::fill(window_->find<TextField>(concat("message", ++number)), LocaleManager::getString(key));
}

// The button's action keeps a reference to the message, not a copy. Pass one that outlives the
// pop-up, such as a constant of WheelMsgVO, and never a temporary.
void BasePopup::addButton(std::string_view child, std::string_view captionKey, const Message<>& message) {
    buttons_.push_back(
        make<ButtonWithTf>(window_->child<Clip>(child), LocaleManager::getString(captionKey), [&message] {
            Sounds::play(Sounds::CLICK);
            tellState(message);
        }));
}

void BasePopup::destroy(OwnedCallback<> onComplete) {
    for (const auto& button : std::exchange(buttons_, {}))
        button->remove();
    setInputEnabled(false);

    Sequence flips(this);
    flips.add(tween(this, window_, LEAN_TIME).rotationX(LEAN_ANGLE));
    for (const double angle : FLIP_ANGLES)
        flips.add(tween(this, window_, FLIP_TIME).rotationX(angle).linear());
    // The fade starts after 0.2 s and ends at 1.2 s. The flips need 0.2 + 6 × 0.1 = 0.8 s, so they
    // are over before the pop-up is removed. Longer flips would be cut off.
    tween(this, window_, FADE_TIME).alpha(0).scale(END_SCALE).delay(LEAN_TIME).then([this, onComplete] {
        onComplete();
        removeFromParent();
    });
}

} // namespace solvenna::lobby::wheel
