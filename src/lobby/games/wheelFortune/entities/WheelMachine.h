// The wheel with its buttons, its texts and its win display. It stops where it is told to, sometimes after nearly
// tipping into the next sector.
#pragma once

#include "lobby/components/Label.h"
#include "lobby/games/wheelFortune/entities/WheelSector.h"
#include "platform/core/Time.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::lobby {
class ButtonWithTf;
}

namespace solvenna::lobby::wheel {

class WheelArrow;
class WheelHolderCached;
struct WheelReply;

class WheelMachine final : public Object {
public:
    // Angles are in degrees.
    static constexpr double SECTOR_ANGLE = 18;
    static constexpr int ROTATION_TIMES = 3;
    static constexpr Seconds ROTATION_TIME = 10s;
    /// The wind-back before a spin.
    static constexpr double BACK_ROTATION = 2;
    /// How far beyond the middle of its sector a normal spin may run.
    static constexpr double SECTOR_RANDOM = 4;
    /// A near miss settles back by the first, and every spin by up to the second.
    static constexpr double END_MIN_BACK_ROTATION = 3;
    static constexpr double END_MAX_BACK_ROTATION = 3;
    /// The time in which the jackpot counts to a new value.
    static constexpr Milliseconds TIMEOUT = 10000ms;

    /// The art must be on the stage.
    explicit WheelMachine(Clip& art);

    /// Shows the reply's layout. Sectors that the art lacks are passed over.
    void fill(const WheelReply& reply);

    void enableSpin() { setEnabled(spin_, true); }
    void disableSpin() { setEnabled(spin_, false); }
    void enableCollect() { setEnabled(collect_, true); }
    void disableCollect() { setEnabled(collect_, false); }
    void clickSpace();

    /// Spins to the sector of that index.
    void launch(int selected);

    void setLastWin(double value);
    void setTotalWin(double value);
    void setJackpot(double value, bool now = false);
    /// Stays up until the player presses OK. A value of 0 shows nothing.
    void showWin(double value);
    /// Hides the win display and the highlights.
    void levelEnd();
    void destroy();

private:
    /// A disabled button is hidden, so that the disabled look beneath it shows.
    struct Control {
        Ref<ButtonWithTf> button = {};
        Ref<DisplayObject> highlight = {};
    };

    void fitHudToScreen() const;
    void buildHud();
    Control addControl(std::string_view button, std::string_view highlight, std::string_view captionKey,
                       void (WheelMachine::*onPress)());
    void buildWheel();

    void setEnabled(const Control& control, bool enabled) const;
    void setHighlights(bool on);
    void onSpinPress();
    void onCollectPress();
    void onOkPress();

    void settle(bool nearMiss);
    void driveArrow() const;
    void showJackpot();

    Ref<Clip> art_;
    Ref<Clip> hud_;
    Control spin_;
    Control collect_;
    Control ok_;
    bool btnBlinks_ = false;

    Ref<Clip> holder_;
    Ref<WheelHolderCached> image_;
    std::vector<WheelSector> sectors_;
    Ref<WheelArrow> arrow_;

    Label lastWin_;
    Label totalWin_;
    Label jackpot_;
    double shownJackpot_ = 0;

    Ref<Clip> winDisplay_;
    Ref<BitmapTextField> winCaption_;
};

} // namespace solvenna::lobby::wheel
