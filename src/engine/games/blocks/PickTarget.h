// One thing on a board that the player can pick: a clip, and a table that says which of its frames make each state.
// A game's own target derives from it and adds its reveal:
//
//     Chest(Clip& clip, int number) : PickTarget(clip, number, statesWith("rolling_end"), "mcHitZone") {}
//
//     void setCaption(double value) {
//         reveal(value < 0 ? BAD : GOOD);
//         atMidPoint(labelNamed({"txt"}),
//                    [this, value] { showText("mcText.txtValue", MoneyFormatter::getFull(value)); });
//     }
//
// Make targets with `BonusGame::addPart`, or have a PickBoard make them, so that their callbacks end with the game.
#pragma once

#include "platform/core/Signal.h"
#include "platform/movie/Clip.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

/// The clip plays from one label to another, and stays there unless it has a label to rest on.
struct LabelRun {
    std::string from;
    std::string to;
    std::string rest = {};
};

/// One callback for all the targets of a board. The last one set wins, and the first run to end calls it, once. It
/// ends with the target that set it. An empty one clears the slot.
class StopCallbackSlot {
public:
    void set(Owner owner, Callback callback) {
        callback_.disconnectAll();
        if (callback)
            callback_.once(owner, std::move(callback));
    }
    void fire() const { callback_.emit(); }

private:
    Signal<> callback_;
};

class PickTarget : public Object {
public:
    using StateTable = std::map<std::string, LabelRun, std::less<>>;
    using PickHandler = std::function<void(int number)>;
    /// Tells the frame label at which a reveal does its work midway.
    using LabelTest = std::function<bool(std::string_view label)>;

    static constexpr const char* OVER = "over";
    static constexpr const char* OUT = "out";
    static constexpr const char* GOOD = "good";
    static constexpr const char* BAD = "bad";

    /// Raised on the clip as it enters the state OVER. Its ancestors hear it too.
    static constexpr const char* EVENT_OVER = "event_over";

    /// The four usual states. Art differs in the label at which its roll-out is over; `own` adds or replaces states.
    static StateTable statesWith(std::string rollOutEnd, StateTable own = {});

    /// The label is one of these names.
    static LabelTest labelNamed(std::initializer_list<std::string_view> names);
    /// The label begins with the text.
    static LabelTest labelBeginning(std::string_view prefix);
    /// The label holds one of these words.
    static LabelTest labelContaining(std::initializer_list<std::string_view> words);

    /// Stops the clip where it is. `hitArea` names an optional child that takes the pointer for the whole target.
    PickTarget(Clip& clip, int number, StateTable states, std::string hitArea = {});
    ~PickTarget() override;

    Clip& clip() const { return *clip_; }
    int number() const { return number_; }
    /// Empty until the first one is entered.
    const std::string& state() const { return state_; }

    /// Offers it for one pick: the hand cursor, the hover states on the desktop, and a click that ends all this.
    void addListeners(PickHandler onPick = {});
    /// The clip takes no pointer from now on.
    virtual void removeListeners();

    /// Plays the state's run, unless the target is in that state already.
    void enter(std::string_view state);
    /// Ends the offer and enters the state. The callback, if one is given, comes at the end of the run.
    void reveal(std::string_view state, Callback onEnd = {});
    /// Shows the end of the state's run at once.
    void jumpTo(std::string_view state);
    /// Calls back when the present run comes to the first frame from here on whose label passes the test. A run that
    /// ends before such a frame, or art without one, never calls back.
    void atMidPoint(LabelTest test, Callback callback);
    /// Does nothing where the clip has no such text field at present.
    void showText(std::string_view path, std::string text);

protected:
    /// At the start and at the end of every run, the hover runs included.
    virtual void onRunStarted() {}
    virtual void onRunEnded() {}
    /// The name under which it raises its entry into OVER.
    virtual const char* overNotice() const { return EVENT_OVER; }

    DisplayObject* findHitArea() const;

private:
    const LabelRun& beginState(std::string_view state);
    void rest(const std::string& label);

    Ref<Clip> clip_;
    int number_;
    StateTable states_;
    std::string hitArea_;
    std::string state_;
    Connection run_;
    Signal<> midPoint_;
    StopCallbackSlot onRevealed_;
    std::vector<Ref<BitmapTextField>> texts_;
};

} // namespace solvenna::engine
