// Small services on the display tree: fitting a text, finding children and text fields, measuring with filters.
#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

struct MovieClipUtils {
    static void removeAllChildren(Container& container) { container.removeAllChildren(); }
    /// Does nothing unless it is a child of that container.
    static void safeRemove(Container* container, DisplayObject* child);

    /// Lowers the font size a point at a time until the text fits the field's width; true if it had to.
    static bool squeezeText(TextField* field);
    /// Half the height that the characters take up.
    static double getTextHeight(const TextField& field);

    static std::vector<DisplayObject*> getChildByPrefix(const Container& container, std::string_view prefix,
                                                        int index = 1) {
        return container.numbered(prefix, index);
    }

    // These search depth first. Without a name any text field counts.
    static TextField* getTextFieldInContainer(const Container* container, std::string_view name = {});
    static TextField* getTextfieldByNameRecursively(const Container* container, std::string_view name) {
        return getTextFieldInContainer(container, name);
    }
    static std::vector<TextField*> getAllTextFieldsInContainer(const Container& container, std::string_view name = {}) {
        return container.descendants<TextField>(name);
    }

    /// Its size is measured on the stage, while its corner is in the container's own space.
    static Rect getDisplayObjectRectangle(const Container* container, bool processFilters);
};

} // namespace solvenna::engine
