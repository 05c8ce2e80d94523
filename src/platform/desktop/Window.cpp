#include "platform/desktop/Window.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/desktop/SurfaceCopy.h"
#include "platform/display/Stage.h"
#include "platform/services/local/LocalDevice.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <vector>

namespace solvenna {

namespace {

constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;

template <class T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

class VideoSystem {
public:
    VideoSystem() {
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
            throw Error("there is no display to open a window on: DISPLAY is not set");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error(std::string("there is no display to open a window on: ") + SDL_GetError());
        // Left to itself, the library falls back to a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_Quit();
            throw Error("there is no display to open a window on");
        }
        // Left to itself, the library may show the window's pixels through OpenGL, which uploads and draws the whole
        // window for every change, however small; without a graphics card that costs a core. X's own surface takes
        // only the parts that changed. Other drivers may have no surface of their own.
        if (driver == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_EnableScreenSaver();
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The stage's code for a key, or 0.
int keyCode(SDL_Keycode key) {
    static const std::map<SDL_Keycode, int> NAMED{{SDLK_ESCAPE, keys::BACK},    {SDLK_AC_BACK, keys::BACK},
                                                  {SDLK_SPACE, keys::SPACE},    {SDLK_RETURN, keys::ENTER},
                                                  {SDLK_KP_ENTER, keys::ENTER}, {SDLK_TAB, keys::TAB},
                                                  {SDLK_DELETE, keys::DELETE},  {SDLK_BACKSPACE, keys::BACKSPACE},
                                                  {SDLK_HOME, keys::HOME},      {SDLK_END, keys::END},
                                                  {SDLK_LEFT, keys::LEFT},      {SDLK_RIGHT, keys::RIGHT},
                                                  {SDLK_UP, keys::UP},          {SDLK_DOWN, keys::DOWN},
                                                  {SDLK_LSHIFT, keys::SHIFT},   {SDLK_RSHIFT, keys::SHIFT},
                                                  {SDLK_LCTRL, keys::CONTROL},  {SDLK_RCTRL, keys::CONTROL},
                                                  {SDLK_LALT, keys::ALT},       {SDLK_RALT, keys::ALT}};
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return key;
    const auto named = NAMED.find(key);
    return named == NAMED.end() ? 0 : named->second;
}

} // namespace

Letterbox Letterbox::fit(const Rect& stage, int windowWidth, int windowHeight) {
    const double scale = std::min(std::max(windowWidth, 1) / stage.width, std::max(windowHeight, 1) / stage.height);
    const auto margin = [scale](int window, double side) {
        return std::floor((window - std::round(side * scale)) / 2);
    };
    return {scale, {margin(windowWidth, stage.width), margin(windowHeight, stage.height)}};
}

/// The way out: pictures, the cursor and the full-screen switch.
class Window::Screen {
public:
    Screen(const std::string& title, const Stage& stage)
        : stage_(stage),
          window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stage.stageWidth(),
                                   stage.stageHeight(), SDL_WINDOW_RESIZABLE),
                  &SDL_DestroyWindow) {
        if (!window_)
            throw Error(std::string("the window cannot be opened: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(window_.get(), MIN_WIDTH, MIN_HEIGHT);
    }

    Letterbox letterbox() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return Letterbox::fit(stage_.area(), width, height);
    }

    /// The system has lost what the window showed.
    void repaintAll() { stale_ = true; }

    void update() {
        followFullScreen();
        followCursor();
        if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) == 0)
            draw();
    }

private:
    void draw() {
        SDL_Surface* target = SDL_GetWindowSurface(window_.get());
        if (!target)
            return;
        const Letterbox box = Letterbox::fit(stage_.area(), target->w, target->h);
        const bool changed = renderer_.render(stage_, box.scale);
        const bool afresh = std::exchange(stale_, false);
        if (!afresh && !changed)
            return;
        const std::vector<SDL_Rect> painted = copyToSurface(renderer_, *target, box.origin, afresh).parts;
        if (afresh)
            SDL_UpdateWindowSurface(window_.get());
        else
            SDL_UpdateWindowSurfaceRects(window_.get(), painted.data(), static_cast<int>(painted.size()));
    }

    void followFullScreen() {
        if (std::exchange(fullScreen_, stage_.fullScreen()) != stage_.fullScreen())
            SDL_SetWindowFullscreen(window_.get(), fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    void followCursor() {
        const Cursor wanted = stage_.cursor();
        if (std::exchange(cursor_, wanted) == wanted)
            return;
        SDL_ShowCursor(wanted == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
        SDL_SetCursor(wanted == Cursor::Hand ? hand_.get() : wanted == Cursor::Text ? beam_.get() : arrow_.get());
    }

    const Stage& stage_;
    VideoSystem video_;
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Cursor> arrow_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), &SDL_FreeCursor};
    SdlHandle<SDL_Cursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), &SDL_FreeCursor};
    SdlHandle<SDL_Cursor> beam_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM), &SDL_FreeCursor};
    Renderer renderer_;
    Cursor cursor_ = Cursor::Arrow;
    bool fullScreen_ = false;
    bool stale_ = true;
};

/// The way in: the system's events, each as an event of the loop.
class Window::Input {
public:
    Input(Loop& loop, Stage& stage, LocalDevice& device, Screen& screen)
        : loop_(loop), stage_(stage), device_(device), screen_(screen) {}

    void poll() {
        bool anyEvent = false;
        for (SDL_Event event; SDL_PollEvent(&event) != 0; anyEvent = true)
            loop_.runEvent([&] { handle(event); });
        // Under a resting pointer, things move only when the tree changes, and then they are followed ten times a
        // second, soon enough for a roll-over or the hand; switches and listeners that do not show are caught up with
        // a few times a second. Walking the tree every frame would be most of an idle frame's cost, and while a game
        // animates, its tree changes every frame.
        const bool changed = stage_.revision() != seenRevision_;
        ++framesSinceHover_;
        if (anyEvent || (changed && framesSinceHover_ >= CHANGED_HOVER_FRAMES) || framesSinceHover_ >= HOVER_FRAMES) {
            framesSinceHover_ = 0;
            seenRevision_ = stage_.revision();
            stage_.refreshHover();
        }
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return device_.exit();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_MOUSEMOTION: return stage_.movePointer(toStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEWHEEL: return stage_.turnWheel(event.wheel.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT: return stage_.enterText(event.text.text);
        default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return screen_.repaintAll();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return device_.setActive(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return device_.setActive(false);
        case SDL_WINDOWEVENT_LEAVE: return stage_.leavePointer();
        default: return;
        }
    }

    /// A press on the bars would otherwise reach art that lies outside the stage.
    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        const Point point = toStage(event.x, event.y);
        if (event.state == SDL_PRESSED && stage_.area().contains(point))
            stage_.pressPointer(point);
        else if (event.state == SDL_RELEASED && stage_.isPointerDown())
            stage_.releasePointer(point);
    }

    /// A held key repeats only for editing: the back key must not close one screen after another.
    void handleKey(const SDL_KeyboardEvent& event) {
        const int code = keyCode(event.keysym.sym);
        const bool editing = stage_.wantsTextInput() && code != keys::BACK;
        if (code == 0 || (event.repeat != 0 && !editing))
            return;
        if (event.state == SDL_RELEASED)
            stage_.releaseKey(code);
        else if (editing && code == 'V' && (event.keysym.mod & KMOD_CTRL) != 0)
            paste();
        else
            stage_.pressKey(code);
    }

    void paste() {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        stage_.enterText(text.get());
    }

    Point toStage(int x, int y) const {
        return screen_.letterbox().toStage({static_cast<double>(x), static_cast<double>(y)});
    }

    static constexpr int HOVER_FRAMES = 8;
    static constexpr int CHANGED_HOVER_FRAMES = 3;

    Loop& loop_;
    Stage& stage_;
    LocalDevice& device_;
    Screen& screen_;
    std::uint64_t seenRevision_ = 0;
    int framesSinceHover_ = 0;
};

Window::Window(const std::string& title, Loop& loop, Stage& stage, LocalDevice& device)
    : screen_(std::make_unique<Screen>(title, stage)), input_(std::make_unique<Input>(loop, stage, device, *screen_)) {
    loop.on(Phase::Input, scope_, [this] { input_->poll(); });
    loop.on(Phase::Draw, scope_, [this] { screen_->update(); });
    stage.on(EventKind::Resize, scope_, [this] { screen_->repaintAll(); });
    device.keepAwakeChanged.connect(scope_,
                                    [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    device.addressOpened.connect(scope_, [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0)
            logLine(std::string("the system could not open the address: ") + SDL_GetError());
    });
}

Window::~Window() = default;

} // namespace solvenna
