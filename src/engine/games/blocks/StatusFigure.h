// One figure of a bonus game's status bar: a text, and a short clip that marks a change. The art may lack either.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class StatusFigure {
public:
    StatusFigure(Container& bar, std::string_view textPath, std::string_view boomName = {});
    ~StatusFigure();

    void set(std::string text, bool withBoom = false);

private:
    Ref<BitmapTextField> text_;
    Ref<Clip> boom_;
};

} // namespace solvenna::engine
