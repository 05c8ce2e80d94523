// Lays the grid's tiles out on a strip, in pages of four columns by two rows, and turns the pages by arrows and swipes.
#pragma once

#include "lobby/Framework.h"
#include "lobby/components/slider/ISlider.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"

namespace solvenna::lobby {

class AnimatedButton;

class SliderDravoline final : public BaseObject, public ISlider {
public:
    static constexpr std::string_view BTN_LEFT_NAME = "btnLeft";
    static constexpr std::string_view BTN_RIGHT_NAME = "btnRight";
    static constexpr std::string_view ICONS_CONTAINER_NAME = "iconsContainer";

    static constexpr int COLUMN_ELEMENTS = 4;
    static constexpr int ROW_ELEMENTS = 2;
    static constexpr double ICON_HEIGHT = 185;
    static constexpr double START_ICON_ALPHA = 0.3;
    static constexpr double DRAG_END_DIST = 10;
    static constexpr Seconds ANIM_TIME = 1s;

    explicit SliderDravoline(Container& graphic);

    void setPage(int page, bool now) override;
    /// Fills the last page up with "coming soon" tiles.
    void addElements(std::vector<Ref<DisplayObject>> elements) override;
    void remove() override;

    int elementsColumn() const override { return ROW_ELEMENTS; }
    int elementsRow() const override { return COLUMN_ELEMENTS; }

private:
    void onMessage(const Envelope& msg);
    void setCanDrag(bool canDrag);

    void completeLastPage();
    void layOut();
    void turnBy(int pages);
    void updateDimming() const;
    void updateArrows() const;
    void stopAnimations() const;

    void onPress(Point at);
    void onMove(Point to);
    void onRelease(Point at);

    Ref<Container> strip_;
    Ref<DisplayObject> btnLeft_;
    Ref<DisplayObject> btnRight_;
    std::vector<Ref<AnimatedButton>> arrows_;
    Point startIconsPos_;
    double panelWidth_;

    std::vector<Ref<DisplayObject>> tiles_;
    /// For each page, the tiles of the two columns that stand beside it.
    std::vector<std::vector<Weak<DisplayObject>>> neighbours_;
    double iconWidth_ = 0;
    double columnPitch_ = 0;
    int numPages_ = 0;
    int currentPage_ = 0;

    Scope swipe_;
    // In the stage's space.
    Point pressPoint_;
    Point pressPosition_;
    double lastStartDragX_ = 0;
    bool canDrag_ = true;
    /// The strip follows the finger.
    bool move_ = false;
};

} // namespace solvenna::lobby
