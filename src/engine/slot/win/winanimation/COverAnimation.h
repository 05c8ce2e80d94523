// The close-up of 3D slots: the first time that a line ends on one of the game's big symbols, that cell is lifted out
// of the reels, zoomed and played once. It serves games of five reels and three rows with cells of 115 units.
#pragma once

#include "engine/basecore/CModule.h"
#include "platform/core/OwnedCallback.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CWinAnimation;
class CWinLine;

class COverAnimation final : public CModule {
public:
    /// Answered when the overlay takes the line. It then calls the display's `NextLine` itself.
    static constexpr Message<CWinLine*> SHOW_ANIMATION{"SHOW_ANIMATION"};
    /// Fills in, by symbol id, whether that symbol has had its close-up.
    static constexpr Message<std::vector<bool>*> GET_SYMBOLS_FLAGS{"GET_SYMBOLS_FLAGS"};

    explicit COverAnimation(CWinAnimation& display);

    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    bool offer(CWinLine& line);
    bool claimBigSymbol(int symbol);
    bool startCloseUp(const CWinLine& line);
    void zoomIn(Clip& symbol);
    void zoomOut();
    void onZoomedOut();
    void removeCloseUp();

    Weak<CWinAnimation> display_;
    /// The close-up outlives the display by its zoom, and asks for the next line only while the display lasts.
    OwnedCallback<> nextLine_;
    std::vector<bool> isShowedFlags;
    /// Offered while a close-up was on.
    Weak<CWinLine> pendingLine_;
    Ref<Container> closeUp_;
    Ref<BitmapTextField> winText_;
    /// The zoom or the playback that is under way.
    Connection phase_;
};

} // namespace solvenna::engine
