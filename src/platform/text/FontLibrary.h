// The process's one Pango context, set up so that text measures the same at every scale.
#pragma once

#include "platform/text/TextFormat.h"

#include <memory>
#include <pango/pangocairo.h>
#include <string_view>

namespace solvenna::fonts {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, Unref>;

/// A layout of the text in the format's font, size and spacing.
[[nodiscard]] Owned<PangoLayout> makeLayout(std::string_view text, const TextFormat& format);

} // namespace solvenna::fonts
