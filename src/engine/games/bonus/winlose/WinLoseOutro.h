// The closing pop-up that says whether the player won: after a win the result text, the win counted up and a collect
// button; after none the losing text, a "0" and an exit button. Either button pays the game's `win` once. The texts
// come from the text configuration's "game" record when it gives them.
//
//     outro_ = addPart<WinLoseOutro>(*this, scene().child<Container>("outro"), WinLoseStyle{.winText = "YOU WIN!",
//     ...});
//     ...
//     outro_->show();
#pragma once

#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"
#include "platform/tween/Ease.h"

namespace solvenna::engine {

class BonusGame;

struct WinLoseStyle {
    std::string winText;
    std::string loseText;
    /// From `show` to the start of the count, and to the start of the fade.
    Seconds countDelay{};
    Seconds fadeDelay{};
    Seconds fadeTime = 1s;
    Ease fadeEase = Ease::QuadOut;
    Seconds countTime = 2s;
    /// The outro sound waits for the fade, or else plays at once.
    bool soundAtFade = false;
};

class WinLoseOutro final : public Object {
public:
    static constexpr const char* RESULT = "tfResult";
    static constexpr const char* WIN = "tfWin";
    static constexpr const char* COLLECT = "BtnCollect";
    static constexpr const char* EXIT = "BtnExit";

    /// Hides the pop-up, and takes the configured texts in the place of the style's.
    WinLoseOutro(BonusGame& game, Container& popup, WinLoseStyle style);

    const std::string& winText() const { return style_.winText; }
    const std::string& loseText() const { return style_.loseText; }

    /// With the game's `win` and `balance`, once.
    void show();

private:
    void fillTexts(bool won);
    void offerButton(bool won);
    void fadeIn();
    void playOutroSound() const;
    void exit();

    Weak<BonusGame> game_;
    Ref<Container> popup_;
    WinLoseStyle style_;
    bool shown_ = false;
    bool exited_ = false;
    Ref<NumberAnimation> count_;
};

} // namespace solvenna::engine
