// The pop-up by which a feature announces what the player has collected. It only reports the confirmation: the feature
// that made it, through CCollectFeaturePopupHandler, also removes it.
#pragma once

#include "engine/basecore/CModule.h"
#include "platform/movie/Clip.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class CCollectedPopup final : public CModule {
public:
    /// The player pressed the collect button or tapped the reels.
    static constexpr Message<> POPUP_COLLECTED_PRESSED{"POPUP_COLLECTED_PRESSED"};

    /// The art is "popupCollect", or for the alternative form "popupCollectAlt".
    explicit CCollectedPopup(bool useAlternative = false) : useAlternative_(useAlternative) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    /// Runs the clip through once. A game without the art has the pop-up confirmed on the next frame.
    void startPlay();
    /// For a feature's own texts and buttons. Empty when the game lacks the art.
    Clip& GetPopupSprite() const { return *clip_; }
    /// A feature's text on the art, given back to the art as the pop-up goes.
    void keepText(const Ref<BitmapTextField>& text);

private:
    enum Item { BUTTON_COLLECT };

    std::string_view artName() const;
    void addButtons();
    void confirm();

    bool useAlternative_;
    /// From `init` on: the art, or an empty clip in a game that lacks it.
    Ref<Clip> clip_;
    Connection opening_;
    Connection endWatch_;
};

} // namespace solvenna::engine
