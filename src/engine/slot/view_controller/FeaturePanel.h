// A drawer for the meters of collect features. It slides down from the top edge when the lobby's button is pressed.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class FeaturePanel final : public CSlotBaseController, public FeaturePanelMessages {
public:
    static constexpr std::string_view CLASS_NAME = "FeaturePanel";

    static constexpr Seconds OPEN_TIME = 0.3s;
    static constexpr Seconds FAST_OPEN_TIME = 0.1s;

    /// `hudScale` is the vertical scale of the HUD's art.
    explicit FeaturePanel(double hudScale);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// The parent of the meters.
    Clip& panel() const { return *panel_; }

private:
    enum State { STATE_SHOW = 1, STATE_HIDE, STATE_FULL_HIDE };

    static constexpr double HIDE_DIV = 78;
    static constexpr double DIV = 54;
    static constexpr double FULL_DIV = 31;

    void toggle();
    void slideIn();
    void slideOut(Seconds time);
    void setAvailable(bool available);
    void moveTo(State state, double offset, Seconds time);

    Ref<Clip> panel_;
    double hiddenY_;
    State state_ = STATE_HIDE;
};

} // namespace solvenna::engine
