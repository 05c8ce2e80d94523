// A map that opens over the slot and waits for the player's Back. The pop-up plays from its first frame, sets out its
// journey as it passes its opening label, and stops at its open label; Back plays it on to its close, where it leaves
// its layer. A part of the meter that shows it: it ends with that meter's scope.
#pragma once

#include "platform/core/Scope.h"
#include "platform/core/Time.h"
#include "platform/movie/Clip.h"

#include <string_view>

namespace solvenna::engine {

class MapPopup {
public:
    struct Labels {
        /// Empty where the journey is set out at once.
        std::string_view opening = "init";
        std::string_view open = "pause";
        /// Empty for the pop-up's last frame.
        std::string_view closed{};
    };

    MapPopup(Owner owner, Labels labels) : owner_(owner), labels_(labels) {}

    /// Plays the pop-up onto the layer. `onOpening` comes as it passes its opening label, `onOpen` at its open one.
    void open(const Ref<Clip>& popup, Container& layer, Callback onOpening, Callback onOpen);
    /// Arms the pop-up's "btnBack"; a press disarms it and calls back.
    void armBack(Callback onBack);
    /// Stops the journey where it is and plays on to the close. The pop-up then leaves its layer and is forgotten.
    void close(Callback onClosed);
    /// Walks a clip of the pop-up linearly to a frame, taking `perFrame` for each frame of the distance.
    void walk(Clip& clip, int frame, Seconds perFrame, Callback onEnd = {});
    void stopWalk();
    /// Takes a shown pop-up off its layer at once, as its meter ends.
    void takeDown();

    bool isShown() const { return popup_ != nullptr; }
    Clip& popup() const { return *popup_; }

private:
    Owner owner_;
    Labels labels_;
    Ref<Clip> popup_;
    Connection back_;
};

} // namespace solvenna::engine
