// The reels of a small slot machine inside a bonus game. Each reel clip is a looping strip whose frames carry the
// labels "symbol1" to "symbol5"; a reel spins under a vertical blur and settles on the server's symbol as the blur
// clears. Whatever order the stops are given in, the reels settle strictly from the first to the last, and the
// machine calls back once when the last one rests.
//
//     reels_ = &addPart<MiniSlotReels>(*this, scene(), "mcReel", 3);
//     reels_->onSettled = {this, [this] { showWin(); }};
//     reels_->reel(0).spin();
//     ...
//     reels_->reel(0).stop(symbols[0]);
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/OwnedCallback.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class BonusGame;
class MiniSlotReels;

class MiniSlotReel final : public Object {
public:
    static constexpr int COUNT_SYMBOLS = 5;
    static constexpr const char* LABEL_REEL_SYMBOL_PREFIX = "symbol";

    /// Shows a random symbol, still.
    MiniSlotReel(MiniSlotReels& machine, Clip& clip, int index);

    void spin();
    /// Settles on the symbol once the reels before it rest; on the strip's last label if it has no such symbol.
    void stop(int symbol);

    Clip& clip() const { return *clip_; }
    int symbol() const { return symbol_; }
    /// From the current frame to the label's, a whole turn when it is the current one.
    static int framesToGo(int current, int goal, int total);

private:
    static constexpr double BLUR_SPINNING = 10;
    static constexpr Seconds DELAY_BLUR = 0.75s;

    void settleWhenDue();
    void settle();
    void rest();
    int frameOfSymbol() const;

    Weak<MiniSlotReels> machine_;
    Ref<Clip> clip_;
    int index_;
    int symbol_;
    Connection turnWatch_;
};

class MiniSlotReels final : public Object {
public:
    /// Takes the clips `prefix` + 0 to `count` - 1 of the scene.
    MiniSlotReels(BonusGame& game, const Container& scene, std::string_view prefix, int count);

    MiniSlotReel& reel(int index) const;
    int count() const { return static_cast<int>(reels_.size()); }

    /// Once the last reel rests, after each set of stops.
    OwnedCallback<> onSettled;

private:
    friend class MiniSlotReel;

    /// The reel whose stop is due.
    int due() const { return due_; }
    void reelSettled();

    Weak<BonusGame> game_;
    std::vector<Ref<MiniSlotReel>> reels_;
    int due_ = 0;
};

} // namespace solvenna::engine
