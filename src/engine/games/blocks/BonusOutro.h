// The pop-up that closes a bonus game: it shows once, takes over the music, and its button pays the game's `win` once.
// The game fills in the texts.
//
//     outro_ = addPart<BonusOutro>(*this, scene().child<Container>("mcOutro"), BonusOutro::Style{.fadeTime = 1s});
//     ...
//     outro_->show();
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"

namespace solvenna::engine {

class BonusGame;

struct OutroStyle {
    /// The game and its scene take the pointer again when the fade is over.
    Seconds fadeTime{};
    /// Plays in the background group, which is stopped first. May be empty.
    std::string sound = "outro";
    std::string collectButton = "btnCollect";
};

class BonusOutro final : public Object {
public:
    using Style = OutroStyle;

    /// Hides the pop-up.
    BonusOutro(BonusGame& game, Container& popup, Style style = {});

    Container& popup() const { return *popup_; }
    /// Art without the button collects by itself.
    void show();
    /// The coin exit, with the game's `balance` and `win`.
    void submitWin();

    /// What the button does in the place of `submitWin`.
    OwnedCallback<> onCollect;

private:
    void fadeIn();
    void unlock();
    void collect();

    Weak<BonusGame> game_;
    Ref<Container> popup_;
    Style style_;
    bool shown_ = false;
    Connection click_;
};

} // namespace solvenna::engine
