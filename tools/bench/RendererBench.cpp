#include "bench/RendererBench.h"

#include "bench/SlotScene.h"
#include "platform/display/Renderer.h"
#include "platform/display/render/Painter.h"

namespace solvenna::bench {

namespace {

constexpr double MOST_TIMES_THE_FLOOR = 4;
constexpr int REPEATS = 5;
constexpr int BLOCK = 60;
constexpr int BLOCKS = 4;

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

/// The median frame of each of several runs of frames.
Repeated repeatedMedian(const std::function<void()>& frame) {
    std::vector<double> medians;
    for (int repeat = 0; repeat < REPEATS; ++repeat)
        medians.push_back(timeFrames(frame).median);
    return Repeated::of(medians);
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
    std::vector<double> firstFrames{timeFrames([&] { renderer.render(*stage, scale); }, 1).median};
    for (int repeat = 1; repeat < REPEATS; ++repeat) {
        Renderer fresh;
        firstFrames.push_back(timeFrames([&] { fresh.render(*stage, scale); }, 1).median);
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
                for (int frame = 0; frame < BLOCK; ++frame) {
                    const double start = threadTime();
                    (scene.*step)();
                    renderer.render(*stage, scale);
                    Object::freeUnowned();
                    frames.push_back(threadTime() - start);
                }
            }
            const Timing timing = Timing::of(frames);
            ratios.push_back((p99 ? timing.p99 : timing.median) / Timing::of(floors).median);
        }
        return Repeated::of(ratios);
    };

    report.add("floor_ms", repeatedMedian([&] { floor.draw(); }));
    report.atMost("spin_frame_vs_floor", timesTheFloor(&SlotScene::spin), MOST_TIMES_THE_FLOOR);
    report.add("spin_frame_p99_vs_floor", timesTheFloor(&SlotScene::spin, true));

    const std::uint64_t drawn = renderer.statistics().framesDrawn;
    timeFrames([&] { renderer.render(*stage, scale); });
    report.atMost("unchanged_frames_drawn", static_cast<double>(renderer.statistics().framesDrawn - drawn), 0);

    report.add("counting_frame_vs_floor", timesTheFloor(&SlotScene::countWin));
    report.add("celebration_frame_vs_floor", timesTheFloor(&SlotScene::celebrate));
    report.add("celebration_frame_ms", repeatedMedian([&] {
                   scene.celebrate();
                   renderer.render(*stage, scale);
               }));
    report.add("raster_cache_mb", static_cast<double>(renderer.statistics().cachedBytes) / (1 << 20));
}

} // namespace solvenna::bench
