// The part that waits for one press, asks the server, and turns one wheel to the reply's "spinsPosition".
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/blocks/SectorWheel.h"

namespace solvenna::engine {

/// What the player presses. The button is "btnStart"; a scene without it is pressed anywhere.
enum class WheelPress : std::uint8_t { Anywhere, Button };

class WheelsPartContainer : public BaseContainer {
public:
    explicit WheelsPartContainer(Clip& scene, WheelPress press = WheelPress::Anywhere)
        : BaseContainer(scene), press_(press) {}

    /// For a scene with "mcWheelContainer" and "mcPressToSpin".
    void init() override;
    void gotResponse(const Value& reply) override;

protected:
    /// The wheel lives in the part's scope.
    void useWheel(Ref<SingleWheel> wheel);
    /// The first click on `target` hides the prompt and sends the choice.
    void awaitPress(DisplayObject& target, DisplayObject& prompt, int choice);

private:
    void onPress(DisplayObject& target, int choice);
    void onWheelStopped();

    WheelPress press_;
    Ref<SingleWheel> wheel_;
    Ref<DisplayObject> prompt_;
    Connection click_;
    Connection startSignal_;
};

} // namespace solvenna::engine
