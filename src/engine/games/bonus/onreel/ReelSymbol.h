// A pick item that lies over a bonus symbol of the stopped reels. It plays its way in, loops while it waits for a pick,
// and shows its amount with a run of its own. The two games that use it differ in their labels, which are its row.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/movie/Clip.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

struct ReelSymbolLook {
    /// Plays from its first frame and, at this label, goes to "loop_start"; or, when empty, plays on from where it is.
    std::string enableLabel = {};
    /// The amount's run.
    std::string captionFrom = "text";
    std::string captionStop = "end";
    /// Later captions than the first are ignored.
    bool firstCaptionOnly = false;
};

class ReelSymbol final : public Object {
public:
    static constexpr const char* LOOP_START = "loop_start";
    static constexpr const char* LOOP_END = "loop_end";

    ReelSymbol(Clip& clip, int number, const ReelSymbolLook& look);

    int id() const { return number_; }
    bool isCaptioned() const { return captioned_; }

    /// Called with the number on a click while the item is armed.
    OwnedCallback<int> onPick;

    void disableButtonMode();
    /// Writes the amount at once and plays its run; the callback comes at its end. Disarms the item.
    void setCaption(const std::string& text, Callback callback, bool greyScale);

private:
    void arm();
    void startLoop();

    Ref<Clip> clip_;
    int number_;
    const ReelSymbolLook& look_;
    bool captioned_ = false;
    Ref<BitmapTextField> text_;
};

} // namespace solvenna::engine
