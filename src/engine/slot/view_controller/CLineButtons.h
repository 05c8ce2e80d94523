// The markers beside the reels, one for each pay line. They show which lines are played and which have won, and where
// the game allows it the player presses them to choose the number of lines.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotPartsMessages.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class CEnDisButton;

class CLineButtons final : public CSlotBaseController, public CLineButtonsMessages {
public:
    static constexpr std::string_view CLASS_NAME = "LineButtons";

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    enum class Look { Off, On, Highlighted };

    struct Marker {
        void show(Look look) const;

        Ref<CEnDisButton> on;
        Ref<CEnDisButton> off;
        /// May be empty.
        Ref<CEnDisButton> highlight;
        std::vector<Ref<BitmapTextField>> texts;
    };

    // Lines are numbered from 1 throughout. A number without a marker is ignored.

    bool addMarker(int line);
    Ref<CEnDisButton> addButton(int line, DisplayObject* art);

    static Look restingLook(int line);
    void setHighlighted(int line, bool highlighted);
    void clearHighlights();
    void refresh();

    void onSpinStart();
    void onSpinEnd();
    void onLineShown(int value);
    void markWinLines();
    void switchLine(int line);
    void setButtonsEnabled(bool enabled);

    Ref<Container> art_;
    std::vector<Marker> markers_;
    int currentLine_ = 1;
};

} // namespace solvenna::engine
