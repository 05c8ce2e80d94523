// The base of the modules that let the player choose from a list in the HUD's art. The list closes by itself when play
// goes on.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"

namespace solvenna::engine {

class SlideList;
class SlotHudView;

class SlideTableController : public CSlotBaseController {
public:
    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

protected:
    SlideTableController(SlotHudView& view, std::string_view tableName, const Message<>& toggle, const Message<>& hide);

    /// Brings texts and selection up to date: at the start, at each opening and after each click.
    virtual void fill() = 0;
    /// The item's index, from 0. False if that item stands for nothing.
    virtual bool choose(int index) = 0;

    SlotHudView& view() const;
    SlideList& list() const;

private:
    void onItemClicked(int number);

    Weak<SlotHudView> view_;
    std::string_view tableName_;
    const Message<>& toggle_;
    const Message<>& hide_;
    Ref<SlideList> list_;
};

} // namespace solvenna::engine
