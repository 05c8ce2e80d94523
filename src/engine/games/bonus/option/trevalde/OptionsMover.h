// The strip of scrolling option captions of Trevalde's bonus. On the desktop the strip's timeline moves every option
// clip one slot on and a new caption enters at the top at each switch; told where to stop, it lets the server's
// caption enter and slows down over four more switches until that caption rests under the highlight. On a phone
// pictures of the option clips move down in a loop instead, and stop at once when the server's caption passes the
// highlight.
#pragma once

#include "engine/slot/bonus/IBaseGame.h"
#include "platform/movie/Clip.h"

#include <array>
#include <span>

namespace solvenna {
class Bitmap;
}

namespace solvenna::engine {

namespace trevalde {

using PlaySound = OwnedCallback<std::string_view>;

/// The phone's strip: pictures of the option clips, each with the caption that it carries.
class MobileMover final : public Object {
public:
    static constexpr double moveSpeed = 5;
    /// The time between steps.
    static constexpr Seconds frameStep = 0.033s;
    static constexpr double selectedPos = 110;
    static constexpr double selectedMargin = 10;
    static constexpr double startPos = -38;
    static constexpr double endPos = 264;

    MobileMover(std::vector<Ref<Bitmap>> snapshots, PlaySound playSound, std::vector<int> captions);

    void startMoving();
    void stopMoving(int position, Callback callback);

private:
    void step();

    std::vector<Ref<Bitmap>> snapshots_;
    PlaySound playSound_;
    std::vector<int> captions_;
    bool moving_ = false;
    int stopPosition_ = -1;
    OwnedCallback<> onStop_;
};

class OptionsMover final : public Object {
public:
    static constexpr int COUNT_OPTIONS = 7;
    static constexpr std::array<std::string_view, COUNT_OPTIONS> CAPTIONS{
        "5 FS (DANCERS) x2", "10 FS (DANCERS)", "15 FREE SPINS x2", "TOTAL BET x15",
        "20 FREE SPINS",     "TOTAL BET x25",   "TOTAL BET x50"};
    static constexpr Seconds TIME_SWITCH = 0.2s;
    static constexpr Seconds TIME_SWITCH_INCREASE = 0.12s;
    static constexpr int COUNT_STOP_SWITCHES = 3;

    /// Lays out the captions at once.
    OptionsMover(Clip& strip, PlaySound playSound, bool isDesktop);

    void startMoving();
    /// Comes to rest on the caption of that index and then calls back, once.
    void stopMoving(int position, Callback callback);

    /// The caption index that each option clip shows, the entry slot first.
    const std::vector<int>& captions() const { return captions_; }

private:
    static constexpr int COUNT_CLIPS = 8;

    void layOut();
    void entry(int frame);
    void setCaption(int clip, int index);
    void switchOptions(Seconds extra);
    void run(Seconds time, Seconds nextExtra);
    void makeMobileMover();

    Ref<Clip> strip_;
    PlaySound playSound_;
    bool isDesktop_;
    std::vector<Ref<Clip>> options_;
    std::vector<int> captions_;
    int pendingStop_ = -1;
    OwnedCallback<> onStop_;
    int randomEntries_ = 0;
    Ref<MobileMover> mobile_;
};

} // namespace trevalde

} // namespace solvenna::engine
