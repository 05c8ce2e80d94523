// A click-me symbol of Dasterfolk's chooser: it stands in a scatter's cell, loops until it is clicked, and at the end
// of the loop after a result has come it reveals that result.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/movie/Clip.h"

#include <optional>

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine::dasterfolk::clickme {

class Symbol final : public Object {
public:
    /// Plays a sound by its name, looped or once; an empty name stops the chooser's sounds.
    using SoundHook = OwnedCallback<const std::string&, bool>;

    /// The sound hook, when it is set, plays the chooser's music.
    Symbol(Clip& clip, int index, OwnedCallback<int> onClick, SoundHook playSound = {});

    /// A coin result; a value below 0 shows no amount.
    void setWin(bool isWin, double value, Callback callback);
    void setBonus(bool isWin, int bonusId, Callback callback);
    void setPlaySound(SoundHook playSound) { playSound_ = std::move(playSound); }

private:
    struct CallbackObject {
        bool isWin = false;
        bool isBonus = false;
        int bonusId = 0;
        double winValue = 0;
        Callback callbackFunction;
    };

    void arm();
    void loop();
    void reveal();
    void play(const std::string& name, bool looped = false) const;

    Ref<Clip> clip_;
    int index_;
    OwnedCallback<int> onClick_;
    SoundHook playSound_;
    std::optional<CallbackObject> result_;
    /// The art has no loop: a result is revealed as soon as it comes.
    bool standing_ = false;
    Ref<BitmapTextField> value_;
};

} // namespace solvenna::engine::dasterfolk::clickme
