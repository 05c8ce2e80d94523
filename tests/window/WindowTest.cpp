// The desktop back end on a display of its own, driven and photographed from outside.

#include "platform/core/BuildSettings.h"
#include "platform/core/Strings.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/movie/Movie.h"
#include "platform/services/local/LocalServices.h"
#include "platform/simulated/SimulatedFiles.h"
#include "platform/text/TextField.h"
#include "support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace solvenna {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

std::string outputOf(const std::string& command) {
    // Reads to the end of the output before pclose() collects the exit status. A status other than
    // 0 fails the test but does not stop it.
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int, so that a byte of 0xFF, common in image data, is not taken for EOF.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

class VirtualDisplay {
public:
    // The shell prints its process number and then turns into Xvfb by exec, which keeps that
    // number. Xvfb writes the display it has chosen to the same pipe, so the output "4711 99"
    // means process 4711 and DISPLAY ":99".
    VirtualDisplay() : server_(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24", "r")) {
        int number = 0;
        // Blocks until both numbers are there; Xvfb writes its own once it accepts connections.
        if (std::fscanf(server_, "%d %d", &process_, &number) != 2)
            throw Error("Xvfb did not start");
        setenv("DISPLAY", concat(":", number).c_str(), 1);
    }
    ~VirtualDisplay() {
        // pclose() waits for the process to end, so without the signal before it this would hang.
        kill(process_, SIGTERM);
        pclose(server_);
    }

private:
    FILE* server_;
    int process_ = 0;
};

/// No display, no sound card, and none of the desktop's libraries that keep memory until the process ends.
void isolateFromDesktop() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(name);
    setenv("SDL_AUDIODRIVER", "none", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

class WindowTest : public ::testing::Test {
public:
    Scope& scope() { return desktop->scope(); }

protected:
    WindowTest() {
        // The order matters: this clears DISPLAY, the virtual display sets it, and only then may
        // the runtime open its window.
        isolateFromDesktop();
        display.emplace();
        desktop.emplace(DesktopOptions{.applicationFolder = test::contentPath(), .storageFolder = storage.path()});
        desktop->loop().errorTrapped.connect(this, [](const std::string& error) { ADD_FAILURE() << error; });
        // With --sync the search waits until the window exists. The id is trimmed because it is
        // pasted into later commands, where a line break would split them.
        window = trim(outputOf("xdotool search --sync --name Solvenna"));
    }

    bool runUntil(const std::function<bool()>& condition) {
        // The deadline is on the real clock, while each turn moves the application on by 1/30 s
        // however long it took. A condition that already holds returns without running a frame.
        for (const auto deadline = std::chrono::steady_clock::now() + 30s; !condition();) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // Gives the X server and the tools time to deliver their events.
            std::this_thread::sleep_for(5ms);
            desktop->loop().runFrame(now() + 1.0s / 30);
        }
        return true;
    }

    /// Whether the window shows the stage at that scale and place, with black above it.
    bool showsStage(double scale, int top) {
        const auto seen = Image::decode(outputOf("import -silent -window " + window + " png24:-"));
        const auto wanted = Renderer::capture(desktop->stage(), scale);
        constexpr int STEP = 16;
        // Turning art is resampled from a cached picture in the window, and drawn afresh in a capture.
        constexpr int TOLERANCE = 48;
        // Compares one pixel in every 16 each way. With a top of 140, row 128 must still be black,
        // and row 144 is compared with row 4 of the capture.
        for (int y = 0; y < top + wanted->height(); y += STEP)
            for (int x = 0; x < wanted->width(); x += STEP) {
                const Color a = seen->pixel(x, y);
                const Color b = y < top ? Color{} : wanted->pixel(x, y - top);
                // The limit is on the sum over the channels: differences of 20, 20 and 8 pass, one
                // more does not.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > TOLERANCE)
                    return false;
            }
        return true;
    }

    void click(Point at) {
        // The click is a real X event that the application sees only in a later frame, so follow
        // it with runUntil().
        outputOf(concat("xdotool mousemove --window ", window, " ", toInt(at.x), " ", toInt(at.y), " click 1"));
    }

    // Members are destroyed in reverse order: the runtime closes while its display and its storage
    // folder still exist.
    TemporaryFolder storage;
    std::optional<VirtualDisplay> display;
    std::optional<DesktopRuntime> desktop;
    std::string window;
};

TEST_F(WindowTest, ShowsAMovieThatTakesRealClicksAtAnySize) {
    const File file = desktop->files().application() / ("test/showcase" + movieExtension());
    Clip& scene = desktop->stage().addChild(Movie::parse(file.read())->instantiate());
    Clip& prize = scene.child<Clip>("mcPrize");
    int clicks = 0;
    scene.child("btnPlay").onClick(this, [&] {
        ++clicks;
        prize.gotoAndPlay("win");
    });
    const Point button = scene.child("btnPlay").position();
    ASSERT_TRUE(runUntil([&] { return showsStage(1, 0); }));

    click(button);
    ASSERT_TRUE(runUntil([&] { return prize.isOnLastFrame(); }));
    // Art that a frame has no time for shows a few frames late, where the prize still stands on its last frame.
    EXPECT_TRUE(runUntil([&] { return prize.isOnLastFrame() && showsStage(1, 0); }));
    if (const char* path = std::getenv("SOLVENNA_WINDOW_SHOT"))
        outputOf(concat("import -silent -window ", window, " ", path));

    // At half size the stage fills the width of 640; with equal bars above and below, 640 - 2 *
    // 140 = 360 rows are left for it.
    constexpr int BAR = 140;
    outputOf("xdotool windowsize --sync " + window + " 640 640");
    ASSERT_TRUE(runUntil([&] { return showsStage(0.5, BAR); }));
    // From stage to window coordinates: a button at (400, 600) is clicked at (200, 440).
    click(button * 0.5 + Point{0, BAR});
    EXPECT_TRUE(runUntil([&] { return clicks == 2; }));
}

TEST_F(WindowTest, PassesOnKeysTextAndFocus) {
    Stage& stage = desktop->stage();
    std::vector<int> pressed;
    stage.on(EventKind::KeyDown, this, [&](const Event& event) { pressed.push_back(event.keyCode); });
    auto& field = stage.add<TextField>("", TextFormat{}, 200.0, 40.0);
    field.setEditable(true);
    stage.setFocus(&field);

    outputOf("xdotool windowfocus --sync " + window + " key g 7 Escape");
    ASSERT_TRUE(runUntil([&] { return pressed.size() == 3; }));
    // A key code names the key, so g arrives as 'G', while the field gets the typed character.
    // Escape arrives as BACK and adds no text.
    EXPECT_THAT(pressed, ElementsAre('G', '7', keys::BACK));
    EXPECT_EQ(field.text(), "g7");

    Device& device = desktop->services().device();
    outputOf("xdotool windowunmap --sync " + window);
    EXPECT_TRUE(runUntil([&] { return !device.isActive(); }));
    outputOf(concat("xdotool windowmap --sync ", window, " windowfocus ", window));
    EXPECT_TRUE(runUntil([&] { return device.isActive(); }));
}

TEST_F(WindowTest, WhatComesUnderARestingPointerIsHoveredAlsoWhenOnlyASwitchChanged) {
    Stage& stage = desktop->stage();
    std::vector<std::string> seen;
    const auto addTarget = [&](const std::string& name, double x) -> DisplayObject& {
        auto& target = stage.add<Shape>(Rect{0, 0, 100, 100}, Color::rgb(0x3060C0));
        target.setName(name);
        target.setX(x);
        // The name is copied, since the parameter is gone when the event comes; `seen` outlives
        // the call and can be referred to.
        target.on(EventKind::PointerOver, this, [&seen, name](const Event&) { seen.push_back("over " + name); });
        target.on(EventKind::PointerOut, this, [&seen, name](const Event&) { seen.push_back("out " + name); });
        return target;
    };
    DisplayObject& first = addTarget("first", 300);
    DisplayObject& second = addTarget("second", 600);
    ASSERT_TRUE(runUntil([&] { return showsStage(1, 0); }));
    outputOf(concat("xdotool mousemove --window ", window, " 350 50"));
    ASSERT_TRUE(runUntil([&] { return seen.size() == 1; }));

    // The pointer rests at x = 350. The swap puts the second target there without any mouse
    // movement, which must give two events: out of the first, over the second.
    first.setX(600);
    second.setX(300);
    ASSERT_TRUE(runUntil([&] { return seen.size() == 3; }));
    // Nothing that is drawn changes here, yet the hover must end.
    second.setPointerEnabled(false);
    ASSERT_TRUE(runUntil([&] { return seen.size() == 4; }));
    EXPECT_THAT(seen, ElementsAre("over first", "out first", "over second", "out second"));
}

TEST_F(WindowTest, RunsNoFasterThanTheFrameRateUntilTheApplicationExits) {
    // Scheduled beforehand, because run() keeps this thread until the exit.
    callLater(this, 0.5s, [this] { desktop->services().device().exit(); });
    desktop->run();
    EXPECT_GE(now(), 0.5s);
    // Half a second at 30 frames a second is 15 frames, so the limit leaves two to spare.
    EXPECT_LE(desktop->loop().frameNumber(), 17);
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    // Needed even without the fixture: a virtual display of an earlier test leaves DISPLAY set in
    // this process.
    isolateFromDesktop();
    const TemporaryFolder storage;
    EXPECT_THAT([&] { DesktopRuntime({.storageFolder = storage.path()}); },
                ThrowsMessage<Error>(HasSubstr("no display")));
}

} // namespace
} // namespace solvenna
