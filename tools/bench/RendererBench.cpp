#include "bench/RendererBench.h"

#include "bench/SlotScene.h"
#include "platform/display/Renderer.h"
#include "platform/display/render/Painter.h"

namespace solvenna::bench {

namespace {

constexpr double MOST_TIMES_THE_FLOOR = 4;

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

Timing timeFloor(const DisplayObject& backdrop, const std::vector<const DisplayObject*>& objects, double scale) {
    const Sprite background = rasterise(backdrop, scale);
    std::vector<Sprite> sprites;
    for (const DisplayObject* object : objects)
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

} // namespace

double timeBackgroundAndSymbols() {
    const auto stage = make<Stage>();
    const SlotScene scene(*stage);
    std::vector<const DisplayObject*> symbols = scene.sprites();
    symbols.resize(SlotScene::REELS * SlotScene::CELLS_PER_REEL);
    return timeFloor(scene.background(), symbols, 1).median;
}

void benchRenderer(Report& report, double scale) {
    const auto stage = make<Stage>();
    SlotScene scene(*stage);
    Renderer renderer;
    const auto timeDrawing = [&](void (SlotScene::*step)()) {
        return timeFrames([&] {
            (scene.*step)();
            renderer.render(*stage, scale);
        });
    };

    report.add("first_frame_ms", timeFrames([&] { renderer.render(*stage, scale); }, 1).median);
    const double floor = timeFloor(scene.background(), scene.sprites(), scale).median;
    const Timing spin = timeDrawing(&SlotScene::spin);
    report.add("floor_ms", floor);
    report.atMost("spin_frame_vs_floor", spin.median / floor, MOST_TIMES_THE_FLOOR);
    report.add("spin_frame_p99_vs_floor", spin.p99 / floor);

    const std::uint64_t drawn = renderer.statistics().framesDrawn;
    timeFrames([&] { renderer.render(*stage, scale); });
    report.atMost("unchanged_frames_drawn", static_cast<double>(renderer.statistics().framesDrawn - drawn), 0);

    report.add("counting_frame_vs_floor", timeDrawing(&SlotScene::countWin).median / floor);
    report.add("celebration_frame_vs_floor", timeDrawing(&SlotScene::celebrate).median / floor);
    report.add("raster_cache_mb", static_cast<double>(renderer.statistics().cachedBytes) / (1 << 20));
}

} // namespace solvenna::bench
