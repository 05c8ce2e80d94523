/*
 * Tries small display helpers on hand-built art: text that shrinks to fit its field, a grey
 * picture that stands in for a clip, the lookup of reel cells by name, and the printing and
 * thinning of lists. The first three cases build their objects in a module fixture; the last one
 * needs none. Results are read from the objects themselves, down to single pixels.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/BitmapInteractiveObject.h"
#include "engine/slot/utils/CSlotSymbolsUtils.h"
#include "engine/slot/utils/MovieClipUtils.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::test {

using namespace engine;

namespace {

using DisplayUtils = ModuleTest;

TEST_F(DisplayUtils, ATextIsSqueezedOnlyAsFarAsNeededAndPossible) {
    const auto field = make<TextField>("1,000,000", TextFormat{.size = 30}, 400, 50);
    EXPECT_FALSE(MovieClipUtils::squeezeText(field.get()));

    field->setWidth(100);
    EXPECT_TRUE(MovieClipUtils::squeezeText(field.get()));
    // Two pixels stay free on either side of the text, so a width of 100 leaves 96. One size more
    // must overflow that, which proves that the size found is the largest that fits.
    EXPECT_LE(field->textWidth(), 96);
    field->setFontSize(field->fontSize() + 1);
    EXPECT_GT(field->textWidth(), 96);

    // A width of 3 leaves no room at all, so the search has to stop at size 1 instead of reaching
    // zero.
    field->setWidth(3);
    MovieClipUtils::squeezeText(field.get());
    EXPECT_EQ(field->fontSize(), 1);
}

TEST_F(DisplayUtils, AGreyPictureFollowsItsClipInItsPlace) {
    const auto paint = make<Image>(10, 10);
    paint->fillRect(paint->rect(), Color::rgb(0xFF0000));
    Container& clip = manager().add<Container>();
    clip.setPosition(50, 50);
    const auto picture = make<BitmapInteractiveObject>(clip);
    picture->setGrayScale();
    // The picture is inserted directly behind its clip among the siblings. The clip is still empty
    // here, so there is nothing to draw and no image.
    const auto& bitmap = manager().childAt<Bitmap>(manager().indexOf(clip) + 1);
    EXPECT_FALSE(bitmap.image());

    clip.add<Bitmap>(paint).setPosition(-5, -5);
    picture->updateOrCreateBitmap();
    picture->setGrayScale();
    EXPECT_FALSE(clip.visible());
    EXPECT_EQ(bitmap.bounds(), clip.bounds());
    // Pure red has no green of its own, so the green channel shows the weight of red in the grey:
    // 0.2225 * 255 is about 57.
    EXPECT_NEAR(bitmap.image()->pixel(5, 5).g, 0.2225 * 255, 1);

    picture->dispose();
    picture->dispose();
    EXPECT_TRUE(clip.visible());
    EXPECT_EQ(bitmap.parent(), nullptr);
}

TEST_F(DisplayUtils, CellsAreFoundInTheReelsArtOrNotAtAll) {
    EXPECT_FALSE(CSlotSymbolsUtils::getSymbolInSlotsCoordinate(0, 0));
    addAsset("Slots", "{}");
    Clip& slots = manager().addChild(asset("Slots"));
    Clip& reel = slots.add<Clip>();
    Clip& cell = reel.add<Clip>();
    reel.setName("Slot1");
    cell.setName("C2");
    slots.setPosition(100, 50);
    reel.setX(30);
    cell.setY(20);
    // Indexes count from 0 and names from 1, so (0, 1) means "Slot1" and "C2". The result is
    // relative to the slots' art, whose own 100, 50 does not count: x is 30 + 60 and y is 20.
    EXPECT_EQ(CSlotSymbolsUtils::getSymbolAbsoluteCoordinate(0, 1, 60), (Point{90, 20}));
    EXPECT_FALSE(CSlotSymbolsUtils::getSymbolAbsoluteCoordinate(1, 1));
}

TEST(ArrayUtils, PrintsAndThinsOutLists) {
    EXPECT_EQ(ArrayUtils::print(std::vector<std::vector<int>>{{1}, {2, 3}, {}}), "[[1], [2, 3], []]");
    std::vector list{0, 1, 2, 1, 2, 0, 2, 0, 1};
    VectorUtils::removeDuplicates(list);
    EXPECT_EQ(list, (std::vector{0, 1, 2}));
}

} // namespace

} // namespace solvenna::test
