/*
 * Measures and edits parts of the display tree. Measuring walks the containers recursively in
 * stage coordinates and converts only the resulting corner back.
 */
#include "engine/slot/utils/MovieClipUtils.h"

#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

namespace {

// Works from the inside out, so a child's filtered bounds are already included when its parent's
// own filters are applied.
Rect measureOnStage(const Container& container, bool processFilters) {
    Rect bounds = container.stageBounds();
    for (const auto& child : container.children())
        if (const Container* inner = child->asContainer())
            bounds = bounds.united(measureOnStage(*inner, processFilters));
    return processFilters ? filterBounds(container.filters(), bounds) : bounds;
}

} // namespace

void MovieClipUtils::safeRemove(Container* container, DisplayObject* child) {
    if (container && child && child->parent() == container)
        container->removeChild(*child);
}

bool MovieClipUtils::squeezeText(TextField* field) {
    return field && solvenna::squeezeText(*field);
}

double MovieClipUtils::getTextHeight(const TextField& field) {
    std::optional<Rect> area = field.characterBox(0);
    if (!area)
        return 0;
    // Later characters without a box are skipped, but a first one without a box has already made
    // the result 0.
    for (int index = 1; index < field.length(); ++index)
        if (const auto box = field.characterBox(index))
            area = area->united(*box);
    return area->height / 2;
}

TextField* MovieClipUtils::getTextFieldInContainer(const Container* container, std::string_view name) {
    return container ? container->findDescendant<TextField>(name) : nullptr;
}

Rect MovieClipUtils::getDisplayObjectRectangle(const Container* container, bool processFilters) {
    if (!container)
        throw Error("No displayobject was passed as an argument");
    const Rect bounds = measureOnStage(*container, processFilters);
    // Only the corner is converted: content 50 wide under a scale of 2 still reports a width of
    // 100.
    const Point corner = container->globalToLocal(bounds.topLeft());
    return {corner.x, corner.y, bounds.width, bounds.height};
}

} // namespace solvenna::engine
