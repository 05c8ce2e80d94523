// Thins the HUD out while the paytable or a bonus game covers the reels. The standard slot does not add it, but bonus
// games send its messages all the same.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/HideHudElementsMessages.h"

namespace solvenna::engine {

class SlotHudView;

class HideHudElementsInPaytable final : public CSlotBaseController, public HideHudElementsMessages {
public:
    explicit HideHudElementsInPaytable(SlotHudView& view);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    void setShown(bool shown);

    Weak<SlotHudView> view_;
    std::vector<Ref<DisplayObject>> parts_;
    /// Goes for a bonus game only.
    Ref<DisplayObject> bgLine_;
    bool shown_ = true;
};

} // namespace solvenna::engine
