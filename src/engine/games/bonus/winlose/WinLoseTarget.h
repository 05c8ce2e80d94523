// A closed thing on the board, an egg or a letter, that opens on an amount or on a losing face. Its runs stop where the
// label in force is the goal's, and while it opens on an amount its caption is redrawn every frame, so that the text
// follows the animated title.
#pragma once

#include "platform/movie/Clip.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

struct WinLoseTargetLook {
    /// A child that takes the clicks and the hover in the place of the clip.
    std::string hitChild = {};
    /// Each state that is entered is logged with this in front, when it is set.
    std::string stateLog = {};
};

class WinLoseTarget final : public Object {
public:
    enum class State { UP, OVER, GOOD, BAD };
    using PickHandler = std::function<void(int number)>;

    static constexpr const char* CAPTION = "mcTitle.tfTitle";

    /// Closed, on "up".
    WinLoseTarget(Clip& clip, int number, const WinLoseTargetLook& look);

    int getNum() const { return number_; }
    Clip& clip() const { return *clip_; }
    /// Open, won or lost.
    bool finished() const { return state_ == State::GOOD || state_ == State::BAD; }

    /// The hand cursor, the hover on the desktop, and one click.
    void addListeners(PickHandler onPick);
    void removeListeners();
    /// Once a frame, from the game.
    void update();

    void setWinAnim(std::string caption);
    void setLoseAnim();
    /// At the end at once, for a resumed game.
    void setWin(std::string caption);
    void setLose();

private:
    DisplayObject& hitArea() const;
    /// False when the target is in that state already.
    bool enter(State state);
    void showCaption();

    Ref<Clip> clip_;
    int number_;
    const WinLoseTargetLook& look_;
    State state_ = State::UP;
    bool hasState_ = false;
    std::string caption_;
    Ref<BitmapTextField> captionText_;
};

} // namespace solvenna::engine
