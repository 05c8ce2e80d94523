// Where a picked target writes its value: at the frame of its label, and nowhere when the reveal does not pass it.
#include "engine/games/bonus/rowclimb/RowTarget.h"
#include "engine/games/bonus/staged/TwoPartPickParts.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

struct Art {
    const char* name;
    /// Between "good" and "good_end"; empty for none.
    const char* valueLabel;
    /// What "mcText.txtValue" holds once the reveal has ended.
    const char* shown;
};

const Art ART[] = {
    {"the label itself", "txt", "5"},
    {"a label that only begins with it", "txt2", ""},
    {"no label on the way", "", ""},
};

/// "good" on frame 2, the value label (if any) on 4 and "good_end" on 7; "show_other" follows, so that a good reveal
/// never reaches it.
std::string artWith(const Art& art) {
    std::string labels = R"("good": 2, "good_end": 7, "show_other": 8, "show_other_end": 9)";
    if (*art.valueLabel != '\0')
        labels += concat(R"(, ")", art.valueLabel, R"(": 4)");
    return concat(R"({"frames": 9, "stop": true, "labels": {)", labels, R"(}, "children": [
        {"name": "mcText", "frames": 2, "stop": true, "children": [{"name": "txtValue", "text": ""}]}]})");
}

class ValueLabelTest : public test::ModuleTest {
protected:
    /// Reveals the target as picked, and tells what its text held midway and at the end.
    template <typename Reveal>
    std::pair<std::string, std::string> shownBy(Clip& clip, Reveal reveal) {
        bool ended = false;
        reveal([&ended] { ended = true; });
        runFrames(3);
        const std::string midway = textOf(clip);
        EXPECT_TRUE(runUntil([&ended] { return ended; }, 2s));
        return {midway, textOf(clip)};
    }

    static std::string textOf(Clip& clip) { return clip.child<TextField>("mcText.txtValue").text(); }
};

TEST_F(ValueLabelTest, ARowTargetWritesItsValueOnlyAtTheLabelTxt) {
    const RowTargetText text{.money = false};
    for (const Art& art : ART) {
        const auto clip = test::clipOf(artWith(art));
        const auto target = make<RowTarget>(*clip, 1, false, text);
        const auto [midway, last] =
            shownBy(*clip, [&](Callback onEnd) { target->showResult(5, 1, RowTarget::TYPE_WIN, std::move(onEnd)); });
        EXPECT_EQ(last, art.shown) << art.name;
        EXPECT_EQ(midway, *art.valueLabel == '\0' ? "" : art.shown) << art.name << ": from the label's frame on";
    }
}

TEST_F(ValueLabelTest, ATwoPartPickTargetWritesAPickedValueOnlyAtTheLabelTxt) {
    for (const Art& art : ART) {
        const auto clip = test::clipOf(artWith(art));
        const auto target = make<twopart::Target>(*clip, 0, OptionalArt{});
        const auto [midway, last] =
            shownBy(*clip, [&](Callback onEnd) { target->showResult(5, std::move(onEnd), false); });
        EXPECT_EQ(last, art.shown) << art.name;
        EXPECT_EQ(midway, *art.valueLabel == '\0' ? "" : art.shown) << art.name << ": from the label's frame on";
    }
}

} // namespace
} // namespace solvenna::engine
