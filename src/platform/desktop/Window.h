// The desktop window. It shows the stage, scaled to fit with black bars around it, and feeds it the pointer and the
// keys.
#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Renderer.h"

#include <string>

namespace solvenna {

class LocalDevice;
class Loop;

/// Where a stage lies in a window that shows all of it, as large as it can.
struct Letterbox {
    double scale = 1;
    /// The stage's top left corner, on a whole pixel.
    Point origin;

    static Letterbox fit(const Rect& stage, int windowWidth, int windowHeight);
    Point toStage(Point inWindow) const { return (inWindow - origin) * (1 / scale); }
};

class Window {
public:
    /// Opens at the stage's size. Throws an `Error` when there is no display.
    Window(const std::string& title, Loop& loop, Stage& stage, LocalDevice& device);
    ~Window();

private:
    class Input;
    class Screen;

    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Input> input_;
    Scope scope_;
};

} // namespace solvenna
