#include "bench/RendererBench.h"

#include "bench/SlotScene.h"
#include "platform/display/Renderer.h"
#include "platform/display/render/Painter.h"

#include <chrono>
#include <string>
#include <thread>

namespace solvenna::bench {

namespace {

constexpr double MOST_TIMES_THE_FLOOR = 4;
constexpr int REPEATS = 5;
constexpr int BLOCK = 60;
constexpr int BLOCKS = 4;
constexpr int FRAMES = 600;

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

/// The median frame of each of several runs of frames, each frame timed by the function.
Repeated repeatedMedian(const std::function<double()>& timedFrame) {
    std::vector<double> medians;
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        std::vector<double> times;
        for (int frame = 0; frame < FRAMES; ++frame)
            times.push_back(timedFrame());
        medians.push_back(Timing::of(std::move(times)).median);
    }
    return Repeated::of(medians);
}

/// The time of a frame, which renders once, as a window feels it: the drawing thread's, with the bands' longest in
/// place of its own share of them, and what it waited by the clock for art made on the side, as the application's
/// frames are counted. Bands painted beside the caller would otherwise go uncounted, and a wait leaves the thread idle.
double timeFrame(const Renderer& renderer, const std::function<void()>& frame) {
    const Renderer::Statistics before = renderer.statistics();
    const double start = threadTime();
    frame();
    const double time = threadTime() - start;
    const Renderer::Statistics drawn = renderer.statistics();
    return time - drawn.bandsCallerMs + drawn.bandsLongestMs + (drawn.renderingWaitMs - before.renderingWaitMs) +
           (drawn.preparingWaitMs - before.preparingWaitMs);
}

double timeFrame(Renderer& renderer, const Stage& stage, double scale) {
    return timeFrame(renderer, [&] { renderer.render(stage, scale); });
}

/// The frame in which the window grows from the first scale to the second, as when it is made full screen, and the
/// slowest of the frames after it until the whole screen is drawn at the new size, at a window's rate. Each time the
/// screen has been drawn whole at the first scale before.
void timeResizing(Report& report, std::string_view name, double from, double to) {
    const auto stage = make<Stage>();
    SlotScene scene(*stage);
    Renderer renderer;
    const auto settle = [&](double scale) {
        renderer.render(*stage, scale);
        for (int frame = 0; renderer.statistics().heldBack && frame < 100; ++frame) {
            renderer.waitUntilIdle();
            renderer.render(*stage, scale);
        }
    };
    std::vector<double> firsts;
    std::vector<double> afters;
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        settle(from);
        firsts.push_back(timeFrame(renderer, *stage, to));
        double slowest = 0;
        for (int frame = 0; renderer.statistics().heldBack && frame < 100; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
            slowest = std::max(slowest, timeFrame(renderer, *stage, to));
        }
        afters.push_back(slowest);
        Object::freeUnowned();
    }
    const std::string prefix(name);
    report.add(prefix + "_frame_ms", Repeated::of(firsts));
    report.add(prefix + "_next_frames_ms", Repeated::of(afters));
}

} // namespace

struct FloorPictures {
    FloorPictures(const DisplayObject& backdrop, const std::vector<const DisplayObject*>& objects, double scale)
        : background(rasterise(backdrop, scale)),
          screen(background.place.width(), background.place.height()),
          cairo(screen) {
        for (const DisplayObject* object : objects)
            sprites.push_back(rasterise(*object, scale));
    }

    void draw() {
        copy(background, CAIRO_OPERATOR_SOURCE);
        for (const Sprite& sprite : sprites)
            copy(sprite, CAIRO_OPERATOR_OVER);
    }

    void copy(const Sprite& sprite, cairo_operator_t how) {
        cairo_set_operator(cairo, how);
        cairo_set_source_surface(cairo, sprite.pixels.cairo(), sprite.place.left, sprite.place.top);
        cairo_paint(cairo);
    }

    Sprite background;
    std::vector<Sprite> sprites;
    render::Surface screen;
    render::Context cairo;
};

Floor::Floor() {
    const auto stage = make<Stage>();
    const SlotScene scene(*stage);
    std::vector<const DisplayObject*> symbols = scene.sprites();
    symbols.resize(SlotScene::REELS * SlotScene::CELLS_PER_REEL);
    pictures_ = std::make_unique<FloorPictures>(scene.background(), symbols, 1);
}

Floor::~Floor() = default;

void Floor::draw() {
    pictures_->draw();
}

void Floor::time(int frames, std::vector<double>& times) {
    for (int frame = 0; frame < frames; ++frame) {
        const double start = threadTime();
        pictures_->draw();
        times.push_back(threadTime() - start);
    }
}

void benchRenderer(Report& report, double scale) {
    const auto stage = make<Stage>();
    SlotScene scene(*stage);
    FloorPictures floor(scene.background(), scene.sprites(), scale);
    Renderer renderer;

    // The first frame of this renderer, and of as many more made afresh, with nothing of the scene rasterised.
    std::vector<double> firstFrames{timeFrame(renderer, *stage, scale)};
    for (int repeat = 1; repeat < REPEATS; ++repeat) {
        Renderer fresh;
        firstFrames.push_back(timeFrame(fresh, *stage, scale));
        Object::freeUnowned();
    }
    report.add("first_frame_ms", Repeated::of(firstFrames));
    // Blocks of the floor and of the frames it is compared with take turns, so that both see the same machine.
    const auto timesTheFloor = [&](void (SlotScene::*step)(), bool p99 = false) {
        std::vector<double> ratios;
        for (int repeat = 0; repeat < REPEATS; ++repeat) {
            std::vector<double> floors;
            std::vector<double> frames;
            for (int block = 0; block < BLOCKS; ++block) {
                for (int frame = 0; frame < BLOCK; ++frame) {
                    const double start = threadTime();
                    floor.draw();
                    floors.push_back(threadTime() - start);
                }
                for (int frame = 0; frame < BLOCK; ++frame)
                    frames.push_back(timeFrame(renderer, [&] {
                        (scene.*step)();
                        renderer.render(*stage, scale);
                        Object::freeUnowned();
                    }));
            }
            const Timing timing = Timing::of(frames);
            ratios.push_back((p99 ? timing.p99 : timing.median) / Timing::of(floors).median);
        }
        return Repeated::of(ratios);
    };

    report.add("floor_ms", repeatedMedian([&] {
                   const double start = threadTime();
                   floor.draw();
                   return threadTime() - start;
               }));
    report.atMost("spin_frame_vs_floor", timesTheFloor(&SlotScene::spin), MOST_TIMES_THE_FLOOR);
    report.add("spin_frame_p99_vs_floor", timesTheFloor(&SlotScene::spin, true));

    const std::uint64_t drawn = renderer.statistics().framesDrawn;
    timeFrames([&] { renderer.render(*stage, scale); });
    report.atMost("unchanged_frames_drawn", static_cast<double>(renderer.statistics().framesDrawn - drawn), 0);

    report.add("counting_frame_vs_floor", timesTheFloor(&SlotScene::countWin));
    report.add("celebration_frame_vs_floor", timesTheFloor(&SlotScene::celebrate));
    report.add("celebration_frame_ms", repeatedMedian([&] {
                   return timeFrame(renderer, [&] {
                       scene.celebrate();
                       renderer.render(*stage, scale);
                       Object::freeUnowned();
                   });
               }));
    report.add("raster_cache_mb", static_cast<double>(renderer.statistics().cachedBytes) / (1 << 20));

    timeResizing(report, "resize", 1, 3);
    timeResizing(report, "resize_x2", 1, 2);
}

} // namespace solvenna::bench
