// The top bar: balance, level and experience, and the buttons of the lobby or of a running game.
#pragma once

#include "lobby/components_main/Panel.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::lobby {

class NumberAnimation;

class PanelTop : public Panel {
public:
    void init() override;

    /// Null if the art has none.
    Clip* headerBg() const;
    void visibleFeaturePanel(bool value);
    void animateFeaturePanel();

private:
    void onMessage(const Envelope& msg);
    void prepareFeatureButton();
    void buttonsContainerMouseClickHandler(const Event& event);
    void openMenu() const;
    void openGifts() const;
    void backToLobby();

    void showValues();
    void showExperience(double fraction);
    void setGameLook(bool inGame);
    void enableButton(std::string_view name, bool enabled) const;

    Ref<Container> buttons_;
    Ref<Clip> featureButton_;
    Ref<NumberAnimation> balance_;
    Ref<BitmapTextField> level_;
    bool inited_ = false;
    bool firstBalance_ = true;
};

} // namespace solvenna::lobby
