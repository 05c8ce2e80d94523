// Makes a filled rectangle with rectangular holes, to mask everything but the winning cells.
#pragma once

#include "platform/display/Shape.h"

namespace solvenna::engine {

class CExcludeMaskGen {
public:
    static Ref<Shape> GenExcludeMask(const Rect& area, const std::vector<Rect>& holes, std::uint32_t color = 0xFFFFFF);
};

} // namespace solvenna::engine
