// Times the renderer on a slot game's screen against Cairo copying the same pictures, and prints a line `name value`
// for each figure. Fails when a frame costs more than four times those copies, or when an unchanged stage is drawn.
#include "bench/SlotScene.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/render/Painter.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace solvenna::bench {

namespace {

constexpr int FRAMES = 600;
constexpr double MOST_TIMES_THE_FLOOR = 4;

struct Timing {
    double median;
    double p99;
};

/// In milliseconds of this thread's processor time, which other work on the machine disturbs least.
double threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Timing timeFrames(const std::function<void()>& frame, int count = FRAMES) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const double start = threadTime();
        frame();
        Object::freeUnowned();
        times.push_back(threadTime() - start);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

struct Sprite {
    render::Surface pixels;
    render::PixelRect place;
};

Sprite rasterise(const DisplayObject& object, double scale) {
    const auto place = render::PixelRect::around(Matrix::scaling(scale, scale).apply(object.stageBounds()));
    Sprite sprite{{place.width(), place.height()}, place};
    render::Placed placed = object.describe();
    placed.matrix = object.globalMatrix().translated(-place.left / scale, -place.top / scale);
    placed.seal();
    render::paintOnce(sprite.pixels, placed, scale);
    return sprite;
}

Timing timeFloor(const SlotScene& scene, double scale) {
    const Sprite background = rasterise(scene.background(), scale);
    std::vector<Sprite> sprites;
    for (const DisplayObject* object : scene.sprites())
        sprites.push_back(rasterise(*object, scale));

    render::Surface screen(background.place.width(), background.place.height());
    const render::Context cairo(screen);
    const auto copy = [&](const Sprite& sprite, cairo_operator_t how) {
        cairo_set_operator(cairo, how);
        cairo_set_source_surface(cairo, sprite.pixels.cairo(), sprite.place.left, sprite.place.top);
        cairo_paint(cairo);
    };
    return timeFrames([&] {
        copy(background, CAIRO_OPERATOR_SOURCE);
        for (const Sprite& sprite : sprites)
            copy(sprite, CAIRO_OPERATOR_OVER);
    });
}

void report(const char* name, double value) {
    std::printf("%s %.3g\n", name, value);
}

bool run(double scale, const std::string& screenshot) {
    const auto stage = make<Stage>();
    SlotScene scene(*stage);
    Renderer renderer;
    const auto timeDrawing = [&](void (SlotScene::*step)()) {
        return timeFrames([&] {
            (scene.*step)();
            renderer.render(*stage, scale);
        });
    };

    report("first_frame_ms", timeFrames([&] { renderer.render(*stage, scale); }, 1).median);
    const Timing floor = timeFloor(scene, scale);
    const Timing spin = timeDrawing(&SlotScene::spin);
    report("floor_ms", floor.median);
    report("spin_frame_ms", spin.median);
    report("spin_frame_vs_floor", spin.median / floor.median);
    report("spin_frame_p99_vs_floor", spin.p99 / floor.median);

    const std::uint64_t drawn = renderer.statistics().framesDrawn;
    timeFrames([&] { renderer.render(*stage, scale); });
    const std::uint64_t idleFrames = renderer.statistics().framesDrawn - drawn;
    report("unchanged_frames_drawn", static_cast<double>(idleFrames));

    report("counting_frame_vs_floor", timeDrawing(&SlotScene::countWin).median / floor.median);
    report("celebration_frame_vs_floor", timeDrawing(&SlotScene::celebrate).median / floor.median);
    report("raster_cache_mb", static_cast<double>(renderer.statistics().cachedBytes) / (1 << 20));

    if (!screenshot.empty())
        std::ofstream(screenshot, std::ios::binary)
            << Image::fromPixels(renderer.width(), renderer.height(), renderer.pixels())->encodePng();
    return spin.median <= floor.median * MOST_TIMES_THE_FLOOR && idleFrames == 0;
}

} // namespace

} // namespace solvenna::bench

int main(int argc, char** argv) {
    CLI::App options("Times the renderer on a slot game's screen");
    double scale = 1;
    std::string screenshot;
    options.add_option("--scale", scale, "Pixels to a stage unit")->check(CLI::Range(0.25, 4.0));
    options.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    CLI11_PARSE(options, argc, argv);

    const bool withinBounds = solvenna::bench::run(scale, screenshot);
    solvenna::Object::freeUnowned();
    return withinBounds ? 0 : 1;
}
