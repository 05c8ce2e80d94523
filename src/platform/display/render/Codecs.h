// PNG and JPEG files. Each function throws an Error that names the cause when it fails.
#pragma once

#include "platform/display/render/Surface.h"

#include <string>
#include <string_view>

namespace solvenna::render {

/// Refuses any other format, and a picture with a side above `largestSide` before it takes memory for it.
[[nodiscard]] Surface decodePicture(std::string_view bytes, int largestSide);
[[nodiscard]] std::string encodePng(const Surface& surface);
/// Over white.
[[nodiscard]] std::string encodeJpeg(const Surface& surface, int quality);

} // namespace solvenna::render
