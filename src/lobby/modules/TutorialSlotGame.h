// Shows two pages of help over each slot game that has loaded, until the player asks not to see them again.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class BaseButton;

class TutorialSlotGame : public Module {
public:
    static constexpr int PAGE_COUNT = 2;

    void init() override;
    void remove() override;

private:
    void onMessage(const Envelope& msg);
    void show();
    void showPage(int page);
    /// The bottom of the screen in the art's space.
    double screenBottom() const;
    /// The page button keeps to the bottom of the screen with the notes over the game's controls, and the heading and
    /// the other buttons keep to the top. A screen wider than the lobby's proportions shows less of the art's height:
    /// there the page button would rise into them, so all of them shrink towards the top of the heading until the page
    /// button's bottom is where the screen's bottom takes it. Worked out on the art as drawn.
    Matrix middleFit() const;
    /// Fits the parts of the page that are new since the last page; `downAsDrawn` places "down" as the page drew it.
    void fitMiddle(const Matrix& downAsDrawn);
    void dropControls();
    void hide();

    Ref<Clip> art_;
    std::vector<Ref<BaseButton>> buttons_;
    Matrix fit_;
    /// What stays from page to page keeps the fit that it was given.
    std::vector<Weak<DisplayObject>> fitted_;
    Scope page_;
};

} // namespace solvenna::lobby
