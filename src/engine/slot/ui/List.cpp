/*
 * Turns the numbered texts and clips of a container into captions and toggle buttons, and passes a
 * click on as the item's number and its new state. Items and texts exist between init and dispose,
 * so captions or selections set before init reach nothing.
 */
#include "engine/slot/ui/List.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

List::List(Container& container, SelectHandler onSelect) : container_(container), onSelect_(std::move(onSelect)) {}

void List::init() {
    for (TextField* text : container_->numbered<TextField>("text_")) {
        text->setPointerEnabled(false);
        texts_.emplace_back(text);
    }
    for (Clip* clip : container_->numbered<Clip>("item_")) {
        // The count is read before the button is added, so the first clip gets number 1 and index
        // 0.
        const auto select = [this, number = itemsCount() + 1](const std::string&, bool on) { onSelect_(number, on); };
        items_.emplace_back(make<ToggleButton>(*clip, false, select))->init();
    }
}

void List::dispose() {
    for (const auto& item : items_)
        item->dispose();
    items_.clear();
    texts_.clear();
}

void List::setText(const std::vector<std::string>& texts) {
    for (std::size_t index = 0; index < texts_.size(); ++index)
        texts_[index]->setText(index < texts.size() ? texts[index] : "");
}

void List::setEnabledCount(int count) {
    for (int index = 0; index < itemsCount(); ++index)
        items_[index]->setEnable(index < count);
}

void List::setSelectedValueById(const std::vector<int>& indexes) {
    for (const int index : indexes)
        if (index >= itemsCount())
            logLine(concat("[WARNING] ", container_->name(), " item ", index, ": bad argument value"));
    // Sets every item, so {0, 2} among three switches the middle one off. setOn does not call the
    // select handler, so a handler may call this without looping.
    for (int index = 0; index < itemsCount(); ++index)
        items_[index]->setOn(std::ranges::count(indexes, index) > 0);
}

} // namespace solvenna::engine
