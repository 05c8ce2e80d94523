// A choice among the buttons "item_1", "item_2"... of a piece of art, captioned by its texts "text_1", "text_2"...
#pragma once

#include "engine/slot/ui/ToggleButton.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

class List : public Object {
public:
    /// The number is that of the item's name, from 1.
    using SelectHandler = std::function<void(int number, bool on)>;

    List(Container& container, SelectHandler onSelect);

    virtual void init();
    virtual void dispose();

    /// Texts for which there is no entry are blanked.
    void setText(const std::vector<std::string>& texts);
    /// Switches the items of these indexes, from 0, on and all others off.
    void setSelectedValueById(const std::vector<int>& indexes);
    /// Enables that many items from the first on, and disables the rest.
    void setEnabledCount(int count);
    int itemsCount() const { return static_cast<int>(items_.size()); }

protected:
    Container& container() const { return *container_; }

private:
    Ref<Container> container_;
    SelectHandler onSelect_;
    std::vector<Ref<ToggleButton>> items_;
    std::vector<Ref<TextField>> texts_;
};

} // namespace solvenna::engine
