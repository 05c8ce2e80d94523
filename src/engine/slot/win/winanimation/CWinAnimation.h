// The default win display: shows a spin's wins all at once, or line by line and pass after pass until it is removed.
// The clips set the pace. When the wins have been seen once it sends the go signal, BonusGameHolder's START.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/win/winani/IWinAni.h"
#include "platform/core/Connection.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

class CWinLines;
class CWinMaskLines;
class IWinLinesLayout;
class WinDisplaySounds;

class CWinAnimation final : public IWinAnimation, public CWinAnimationMessages, public IWinLineSwitcher {
public:
    using CWinAnimationMessages::DESTROY;

    static constexpr double GROUP_WIN_DEFAULT_VOLUME = 0.75;
    /// How long something stays on show when no clip will end it.
    static constexpr Seconds STILL_TIME = 1s;

    /// With `winShowFirstAll` the frames of all wins show before anything moves.
    explicit CWinAnimation(ReelCells items, bool winShowFirstAll = false);
    ~CWinAnimation() override;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    void NextLine() override;
    void NextAni() override { startPendingBonus(); }

    /// Some animation covers a whole reel. Known once the animations have been built.
    bool isExpanding = false;

private:
    /// A line, as its container's index in `order_` and its own in the container.
    struct Cursor {
        int container = 0;
        int line = 0;
        bool operator==(const Cursor&) const = default;
    };

    void start();
    void loadClips();
    void buildLines();
    std::string_view spinKind();
    void onAnimationsReady();
    void playExpandingAnimations();
    void onExpansionEnd();

    void startShowing(bool hilightsFirst);
    void showWins(bool hilightsFirst);
    void showWinnings();
    void presentWins();
    void showAllAtOnce(bool withIntro);
    void markAllLines(bool framesFirst);

    void stepLine();
    void goToNextLine();
    std::optional<Cursor> firstLineFrom(int container) const;
    void endFirstPass();
    void showLine(CWinLinesContainer& container, int index);
    void playLineSound(const CWinLine& line);
    bool wasZoomed(const CWinLine& line);
    void paceWithoutClips();

    /// Says whether there was one; the display has gone then.
    bool startPendingBonus();
    void endOwnPart();
    void sendGoSignalOnce();
    void onVisibility(bool visible);
    void onSpinStart();

    ReelCells items_;
    Ref<CWinLines> winLines_;
    Ref<CWinMaskLines> maskLines_;
    Ref<IWinLinesLayout> layout_;
    Ref<WinDisplaySounds> sounds_;
    /// The containers whose lines take turns. They belong to `winLines_`.
    std::vector<CWinLinesContainer*> order_;
    std::optional<Cursor> cursor_;
    bool lineChanged_ = false;
    Connection stillTimer_;

    bool showFirstAll_;
    bool firstPassOver_;
    bool started_ = false;
    bool expansionEnded_ = false;
    bool goSignalSent_ = false;
    bool nextSpinStarted_ = false;
};

} // namespace solvenna::engine
