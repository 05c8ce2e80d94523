// The table of auto-spin counts, in the two generations of HUD art. Choosing a count starts auto spin.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/ui/SlidingPanel.h"
#include "platform/movie/Clip.h"

#include <optional>

namespace solvenna::engine {

class AutoSpinsItem;
class SlotHudView;

// Holds the behavior that both generations share; a derived class supplies the shift, the closing
// time and the search for items. Those virtual methods are called from init and not from the
// constructor, where the overrides could not yet be reached.
class AutoSpinsTableBase : public CSlotBaseController {
public:
    static constexpr std::string_view TABLE_NAME = "AutoSpinTable";
    static constexpr std::string_view TABLE_MASK = "AutoSpinTableMask";

    static constexpr Message<> TOGGLE{"TOGGLE"};
    static constexpr Message<> HIDE{"HIDE"};

    explicit AutoSpinsTableBase(SlotHudView& view);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

protected:
    virtual Point offset() const = 0;
    // Opening takes one second in both generations; only the closing differs.
    virtual Seconds closeTime() const = 0;
    virtual void makeItems(Container& table) = 0;

    // The callback holds a plain pointer to this table, so an item must not call it once the table
    // is gone.
    template <class Item>
    void addItem(Clip& clip, int spins) {
        items_.push_back(make<Item>(clip, spins, [this](int chosen) { choose(chosen); }));
    }

private:
    void raise();
    void toggle();
    void choose(int spins);

    Weak<SlotHudView> view_;
    Ref<Container> table_;
    // Set in init and empty before that. toggle and choose use it unchecked: ProcessMessage tests
    // it first, and items are made only after it.
    std::optional<SlidingPanel> panel_;
    std::vector<Ref<AutoSpinsItem>> items_;
};

/// Its items are "item_0", "item_1"...
class AutoSpinsTableController final : public AutoSpinsTableBase {
public:
    using AutoSpinsTableBase::AutoSpinsTableBase;

private:
    Point offset() const override;
    Seconds closeTime() const override { return 0.7s; }
    void makeItems(Container& table) override;
};

/// Its items are "count1", "count2"...
class AutoSpinsTableControllerOld final : public AutoSpinsTableBase {
public:
    using AutoSpinsTableBase::AutoSpinsTableBase;

private:
    Point offset() const override { return {}; }
    Seconds closeTime() const override { return 1s; }
    void makeItems(Container& table) override;
};

} // namespace solvenna::engine
