#include "engine/core/loader/ResourcesManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

/// A burst that spreads out after its first frame, as the turn of a cell does.
constexpr const char* BURST = R"({"frames": 3, "children": [
    {"rect": [-5, -5, 10, 10], "fill": "#f00"},
    {"rect": [-20, -20, 40, 40], "fill": "#00f", "from": 2},
    {"rect": [-30, 10, 60, 20], "fill": "#0f0", "from": 3}]})";

class AssetCloneTest : public test::ModuleTest {
protected:
    /// What an object looks like over the area that the burst fills at its widest.
    static Ref<Image> look(const DisplayObject& object) {
        auto picture = make<Image>(60, 60);
        picture->draw(object, Matrix::translation(30, 30));
        return picture;
    }

    static void expectAlike(const DisplayObject& clone, const DisplayObject& original) {
        const Ref<Image> seen = look(clone);
        const Ref<Image> meant = look(original);
        int differing = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                differing += seen->pixel(x, y) != meant->pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
};

TEST_F(AssetCloneTest, ClonesShowTheWholeOfAnInstanceThatOutgrowsItsFirstFrame) {
    addAsset("Burst", BURST);
    Clip& original = spy().addChild(asset("Burst"));
    original.gotoAndStop(1);
    const Ref<Clip> early = assetClone("Burst");
    for (const int frame : {2, 3}) {
        SCOPED_TRACE(frame);
        original.gotoAndStop(frame);
        runFrames();
        const Ref<Clip> late = assetClone("Burst");
        expectAlike(*early, original);
        expectAlike(*late, original);
        EXPECT_EQ(late->childAt<Bitmap>(0).image(), early->childAt<Bitmap>(0).image());
    }
    // Back on a smaller frame the picture keeps its size, and the clones still match.
    original.gotoAndStop(1);
    runFrames();
    expectAlike(*early, original);
}

} // namespace
} // namespace solvenna::engine
