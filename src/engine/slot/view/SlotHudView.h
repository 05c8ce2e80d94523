// The HUD's art and the buttons found in it. Any button may be missing from the art; the HUD then does without it.
#pragma once

#include "engine/basecore/IButton.h"
#include "platform/movie/Clip.h"

#include <array>

namespace solvenna::engine {

class Updater;

class SlotHudView final : public Container {
public:
    enum ButtonId : int {
        BUTTON_MAX_LINES,
        BUTTON_LINES_INC,
        BUTTON_LINES_DEC,
        BUTTON_PAYTABLE,
        BUTTON_AUTOSPIN,
        BUTTON_AUTOSTOP,
        BUTTON_LINES_LOOPED,
        BUTTON_SPIN,
        BUTTON_STOP,
        BUTTON_BET_DEC,
        BUTTON_BET_INC,
        BUTTON_BET_LOOPED,
        BUTTON_COLOR,
        BUTTON_TOTAL_BET,
        TOGGLE_TURBO,
        TOGGLE_AUTOSPINS,
        BUTTON_GAME_OPTIONS,
    };
    /// The names of the buttons' clips, by id.
    static constexpr std::array<std::string_view, BUTTON_GAME_OPTIONS + 1> UI_BUTTONS{
        "ButtonMaxLines", "BtnLinesInc",    "BtnLinesDec", "ButtonInfo",      "ButtonAutoStart", "ButtonAutoStop",
        "ButtonLines",    "ButtonStart",    "ButtonStop",  "ButtonPrevBet",   "ButtonNextBet",   "ButtonBetLooped",
        "ButtonColor",    "ButtonTotalBet", "ToggleTurbo", "ToggleAutospins", "ButtonOptionsEn"};
    static constexpr std::string_view DISABLED_POSTFIX = "Dis";
    static constexpr std::string_view COLOR_CONTAINER_NAME = "colorContainer";

    /// `on` is a toggle's new position, and false for other buttons.
    using ClickHandler = std::function<void(int id, bool on)>;

    SlotHudView();

    void initButtons(Updater& updater, const ClickHandler& onClick);
    void enableHoldForAutoSpin(Callback listener);
    /// Spans the HUD along the bottom of the stage.
    void resize();
    void dispose();

    Clip& hud() const { return *hud_; }
    /// The part of the art that can be recoloured, or null.
    Container* colorContainer() const { return colorContainer_.get(); }
    /// Where the buttons and the auto-spin counter are looked for.
    Container& controls() const { return colorContainer_ ? *colorContainer_ : *hud_; }
    /// Null if the art has no such button.
    IButton* getButton(int id) const;
    /// How far the game's configuration moves the HUD.
    static Point configuredOffset();

    /// These concern the HUD's art alone: what lies under it stays.
    bool visible() const { return hud_->visible(); }
    void setVisible(bool visible) { hud_->setVisible(visible); }

private:
    void addButton(int id, Updater& updater, const ClickHandler& onClick);

    Ref<Clip> hud_;
    Ref<Container> colorContainer_;
    std::vector<Ref<IButton>> buttons_;
};

} // namespace solvenna::engine
