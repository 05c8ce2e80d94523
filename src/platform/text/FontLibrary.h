// The Pango context of each thread, set up so that text measures the same at every scale and on every thread.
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

inline constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

/// A layout of the text in the format's font, size and spacing.
[[nodiscard]] Owned<PangoLayout> makeLayout(std::string_view text, const TextFormat& format);

/// Whether a run of a laid-out text is drawn from the emoji font.
[[nodiscard]] bool isEmoji(const PangoGlyphItem& run);

} // namespace solvenna::fonts
