/*
 * Builds a made-up game screen on a Stage and changes it by one frame per call. The constructor
 * adds the background, the hidden sunburst, the reels and the texts, then calls spin() once to
 * give the empty cells their first symbols. spin(), countWin() and celebrate() all advance the
 * same frame_, so what a call shows depends on how many calls of the three came before it, not on
 * time.
 */
#include "bench/SlotScene.h"

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

#include <array>
#include <cmath>

namespace solvenna::bench {

namespace {

constexpr double SIZE = SlotScene::SYMBOL_SIZE;
constexpr Point REELS_CORNER{220, 100};
constexpr double REEL_PITCH = 170;
constexpr double PIXELS_A_FRAME = 53.7;
constexpr Color GOLD = Color::rgb(0xFFD24A);
constexpr Color WHITE = Color::rgb(0xFFFFFF);

// Drawn around its own origin, from -80 to 80, so a cell's position is the centre of its symbol
// and a change of scale grows it evenly on all sides. Numbers from 0 up wrap round the list: 9
// gives the same picture as 1.
Ref<Container> makeSymbol(int number) {
    static constexpr std::array EMOJI{"🍒", "🍋", "🔔", "💎", "🍇", "👑", "🍀", "⭐"};
    auto symbol = make<Container>();
    const Paint face =
        Paint::linear({0, -SIZE / 2}, {0, SIZE / 2}, {{0, Color::rgb(0x5A2CA0)}, {1, Color::rgb(0x1C0A40)}});
    symbol->add<Shape>().draw(
        {Path::rect({-SIZE / 2 + 4, -SIZE / 2 + 4, SIZE - 8, SIZE - 8}, 18), face, Stroke{GOLD, 4}});
    const TextFormat format{.size = 92, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Middle};
    auto& picture = symbol->add<TextField>(EMOJI[static_cast<std::size_t>(number) % EMOJI.size()], format, SIZE, SIZE);
    picture.setPosition(-SIZE / 2, -SIZE / 2);
    picture.setFilters({GlowFilter{.color = GOLD, .blurX = 14, .blurY = 14, .strength = 1}});
    return symbol;
}

Ref<Shape> makeSunburst(Point center) {
    constexpr int RAYS = 16;
    constexpr double RADIUS = 740;
    Path rays;
    // Ray i fills the first half of a step of 22.5 degrees and leaves the second half open: ray 1
    // runs from 22.5 to 33.75 degrees.
    for (int i = 0; i < RAYS; ++i) {
        const auto tip = [](double ray) { return Matrix::rotation(ray * 360 / RAYS).apply(Point{RADIUS, 0}); };
        rays.moveTo({}).lineTo(tip(i)).lineTo(tip(i + 0.5)).close();
    }
    auto shape = make<Shape>();
    shape->fill(rays, Paint::radial({}, RADIUS, RADIUS, {{0, GOLD.withAlpha(0.7)}, {1, GOLD.withAlpha(0)}}));
    shape->setPosition(center);
    shape->setVisible(false);
    return shape;
}

} // namespace

SlotScene::SlotScene(Stage& stage) {
    const Paint sky =
        Paint::radial(stage.area().center(), 760, 520, {{0, Color::rgb(0x4A1890)}, {1, Color::rgb(0x0C0420)}});
    background_ = stage.add<Shape>(stage.area(), sky);
    background_->setName("background");
    sunburst_ = stage.addChild(makeSunburst(stage.area().center()));
    for (int reel = 0; reel < REELS; ++reel)
        addReel(stage, reel);

    const TextFormat format{.font = "League Spartan",
                            .size = 36,
                            .bold = true,
                            .align = TextAlign::Center,
                            .gradient = {{0, WHITE}, {1, GOLD}},
                            .outlineColor = Color::rgb(0x401800),
                            .outlineWidth = 3};
    for (const char* words : {"1,250,000", "25 LINES", "WIN 0", "BET 500", "LEVEL 12"}) {
        auto& text = stage.add<TextField>(words, format, 240, 50);
        text.setName("text");
        // The count of texts so far sets the column, so the text must join the list only after it
        // is placed.
        text.setPosition(40 + 240.0 * static_cast<double>(texts_.size()), 630);
        text.setFilters({DropShadowFilter{.distance = 3, .angle = 90}});
        texts_.emplace_back(text);
    }
    spin();
}

void SlotScene::addReel(Stage& stage, int index) {
    auto& reel = stage.add<Container>();
    reel.setPosition(REELS_CORNER + Point{REEL_PITCH * index, 0});
    for (int row = 0; row < CELLS_PER_REEL; ++row)
        cells_.emplace_back(reel.add<Container>());
    reel.setMask(reel.add<Shape>(Rect{0, 0, SIZE, SIZE * (CELLS_PER_REEL - 1)}, WHITE));
}

void SlotScene::spin() {
    constexpr double LOOP = SIZE * CELLS_PER_REEL;
    ++frame_;
    for (int i = 0; i < countOf(cells_); ++i) {
        Container& cell = *at(cells_, i, "cell");
        const double travel = frame_ * PIXELS_A_FRAME + i * SIZE + i * 7;
        const double y = std::fmod(travel, LOOP) - SIZE / 2;
        // A smaller y means that the cell has left the bottom and come in again at the top, where
        // it takes its next symbol. Cell 0 stands at 510.7 in frame 11; in frame 12 its travel is
        // 644.4, so y is -75.6 and symbol 1 replaces symbol 0. The test for no children fills
        // every cell on the first call, whatever its y.
        if (y < cell.y() || cell.numChildren() == 0) {
            cell.removeAllChildren();
            cell.addChild(makeSymbol(i * 3 + static_cast<int>(travel / LOOP)));
        }
        cell.setPosition(SIZE / 2, y);
    }
}

void SlotScene::countWin() {
    // Index 2 is the win text by its place in the constructor's list. The constructor leaves
    // frame_ at 1, so a first call shows 74.
    texts_[2].as<TextField>()->setText("WIN " + std::to_string(++frame_ * 37));
}

void SlotScene::celebrate() {
    ++frame_;
    sunburst_->setVisible(true);
    sunburst_->setRotation(frame_ * 1.3);
    // The stride visits cells 1, 5, 9, 13 and 17, one in each reel.
    for (std::size_t i = 1; i < cells_.size(); i += CELLS_PER_REEL)
        cells_[i]->setScale(1 + 0.15 * std::sin(frame_ * 0.3));
}

// The pointers are borrowed from the scene. They outlast a spin(), which replaces what is inside
// the cells but keeps the cells.
std::vector<const DisplayObject*> SlotScene::sprites() const {
    std::vector<const DisplayObject*> all;
    for (const auto& cell : cells_)
        all.push_back(cell.get());
    for (const auto& text : texts_)
        all.push_back(text.get());
    return all;
}

} // namespace solvenna::bench
