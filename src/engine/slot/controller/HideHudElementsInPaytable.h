// Thins the HUD out while the paytable or a bonus game covers the reels. The standard slot does not add it, but bonus
// games send its messages all the same.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"

namespace solvenna::engine {

class SlotHudView;

class HideHudElementsInPaytable final : public CSlotBaseController {
public:
    static constexpr Message<> BONUS_HIDE{"BONUS_HIDE"};
    static constexpr Message<> BONUS_SHOW{"BONUS_SHOW"};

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
