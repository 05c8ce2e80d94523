// Draws the pay lines of a game with the default win display: the played ones for a moment, and the winning ones while
// the wins are shown. Each line of the art becomes a picture once; after that pictures are only copied.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "platform/core/Time.h"

namespace solvenna {
class Bitmap;
class Image;
} // namespace solvenna

namespace solvenna::engine {

class CLines final : public CSlotBaseController, public CLinesMessages {
public:
    /// For the line buttons: they light or dim the marker of the line on show.
    static constexpr Message<> ON_BLINK_SHOW{"ON_BLINK_SHOW"};
    static constexpr Message<> ON_BLINK_HIDE{"ON_BLINK_HIDE"};

    static constexpr Seconds WAIT_TIME = 1s;
    static constexpr Seconds FADE_TIME = 1s;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    enum Item { WAIT_DELAY, FADE };

    void takeStaticMask(Container& art);
    void cacheLines(const Container& art);

    void onLinesChanged();
    void showPlayedLines();
    void showWinLines();
    void hide();
    /// Makes the module visible with just these lines. Numbers that have no line are passed over.
    void draw(const std::vector<int>& numbers);
    void fadeAfterWait();
    void stopWaitAndFade();
    void setLinesMask(DisplayObject* mask);

    Ref<Container> underLines_;
    Ref<Bitmap> picture_;
    /// Line 1 first.
    std::vector<Ref<Image>> lines_;
};

} // namespace solvenna::engine
