/*
 * Checks text fields by their reported measures and by the pixels they paint: wrapping, alignment,
 * shrinking, colours and glyph lookup. A last test drives the stage with taps, keys and text to
 * edit a field through the focus.
 */
#include "platform/text/TextField.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"
#include "support/RuntimeTest.h"

namespace solvenna::test {
namespace {

class Text : public RuntimeTest {
protected:
    Stage& stage() { return sim().stage(); }

    // Paints the field into a picture larger than the fields measured with it, so that ink outside
    // a field's own box shows up in opaqueBounds() as well.
    static Ref<Image> pictureOf(const TextField& field) {
        auto image = make<Image>(400, 200);
        image->draw(field);
        return image;
    }
};

TEST_F(Text, IsMeasuredAtOnceAndInProportion) {
    const auto field = make<TextField>("Jackpot", TextFormat{.size = 20}, 300, 40);
    const double width = field->textWidth();
    const double ascent = field->ascent();
    field->setFontSize(40);
    EXPECT_NEAR(field->textWidth(), 2 * width, 0.5);
    EXPECT_NEAR(field->ascent(), 2 * ascent, 0.5);
    EXPECT_EQ(field->width(), 300);

    field->setText("é\nß");
    // Length counts characters, not bytes: the two letters take two bytes each in UTF-8, yet the
    // result is 3 with the line break.
    EXPECT_EQ(field->length(), 3);
    // Neither the line break at index 1 nor index 3, just past the end, has a box.
    EXPECT_FALSE(field->characterBox(1));
    EXPECT_FALSE(field->characterBox(3));
    EXPECT_NEAR(field->characterBox(2)->top(), field->characterBox(0)->bottom(), 0.01);
    field->setLeading(6);
    EXPECT_NEAR(field->characterBox(2)->top(), field->characterBox(0)->bottom() + 6, 0.01);

    field->setText("a\xFF");
    // A byte that is not valid UTF-8 is replaced by U+FFFD instead of being kept or dropped.
    EXPECT_EQ(field->text(), "a\uFFFD");
}

TEST_F(Text, WrapsAlignsAndSizesItself) {
    const auto field = make<TextField>("one two three four", TextFormat{.align = TextAlign::Center}, 200, 30);
    EXPECT_NEAR(pictureOf(*field)->opaqueBounds().center().x, 100, 1.5);
    field->setWidth(80);
    field->setWordWrap(true);
    EXPECT_GT(field->numLines(), 1);
    // Setting the width changes the box the text is laid out in and leaves the scale alone, so the
    // centre moves to 40, half of 80.
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_NEAR(pictureOf(*field)->opaqueBounds().center().x, 40, 1.5);

    field->setWordWrap(false);
    field->setAutoSize(AutoSize::Right);
    // Sizing to the right holds the right edge at 80 and moves the left one.
    EXPECT_NEAR(field->box().right(), 80, 1e-9);
    EXPECT_NEAR(field->width(), field->textWidth() + 2 * TextField::GUTTER, 1e-9);
}

TEST_F(Text, ShrinksToFitWhenAsked) {
    for (const bool wrap : {false, true}) {
        const auto field = make<TextField>("Herzlichen Glückwunsch zum Gewinn", TextFormat{.size = 30}, 150, 50);
        field->setWordWrap(wrap);
        // Makes sure that the text really is too large at first; otherwise the check after
        // shrinking would prove nothing.
        EXPECT_FALSE(field->box().contains(pictureOf(*field)->opaqueBounds()));
        field->setShrinkToFit(true);
        EXPECT_TRUE(field->box().contains(pictureOf(*field)->opaqueBounds()));
        // Guards against shrinking too far: the ink still has to fill more than 100 of the 150
        // units.
        EXPECT_GT(pictureOf(*field)->opaqueBounds().width, 100);
    }
}

TEST_F(Text, PaintsOutlinesGradientsAndEmoji) {
    const auto field =
        make<TextField>("I", TextFormat{.size = 100,
                                        .bold = true,
                                        .gradient = {{0, Color::rgb(0xFF0000)}, {1, Color::rgb(0x0000FF)}},
                                        .outlineColor = Color::rgb(0x00FF00),
                                        .outlineWidth = 4});
    auto image = pictureOf(*field);
    Rect ink = image->opaqueBounds();
    // Captures image and ink by reference, so after both are reassigned for the emoji it samples
    // the new picture.
    const auto colorAt = [&](double down) {
        return image->pixel(static_cast<int>(ink.center().x), static_cast<int>(ink.top() + down));
    };
    // The outline is 4 wide, so 2 below the top edge is still outline, while 8 is inside the
    // letter at the red end of the gradient.
    EXPECT_EQ(colorAt(2), Color::rgb(0x00FF00));
    EXPECT_GT(colorAt(8).r, 200);
    EXPECT_GT(colorAt(ink.height - 8).b, 200);

    field->setText("🔴");
    image = pictureOf(*field);
    ink = image->opaqueBounds();
    EXPECT_NEAR(ink.width, 110, 15);
    EXPECT_NEAR(ink.center().x, field->box().center().x, 3);
    EXPECT_GT(colorAt(ink.height / 2).r, colorAt(ink.height / 2).b + 100);
}

TEST_F(Text, KnowsWhichGlyphsAFontHas) {
    EXPECT_THAT(fonts::families(), ::testing::Contains("Open Sans"));
    EXPECT_TRUE(fonts::exists("Lobster"));
    // A family has to match by its whole name; a prefix is not enough.
    EXPECT_FALSE(fonts::exists("Lob"));
    EXPECT_TRUE(fonts::hasGlyphs("Open Sans", "Привет"));
    // hasGlyphs needs every character to be present, whereas hasFirstGlyph below looks only at the
    // "a".
    EXPECT_FALSE(fonts::hasGlyphs("Open Sans", "a日"));
    EXPECT_TRUE(fonts::hasFirstGlyph("Open Sans", "a日"));
}

TEST_F(Text, ThePlayerEditsTheFieldThatHasTheFocus) {
    auto& field = stage().add<TextField>("", TextFormat{}, 200, 30);
    field.setEditable(true);
    field.setMaxChars(4);
    int changes = 0;
    int focusLosses = 0;
    stage().on(EventKind::Change, this, [&] { ++changes; });
    stage().on(EventKind::FocusOut, this, [&] { ++focusLosses; });

    // No field has the focus yet, so this text goes nowhere and counts as no change.
    stage().enterText("ignored");
    stage().tap({100, 10});
    EXPECT_TRUE(stage().wantsTextInput());
    stage().enterText("añ\nbcde");
    // The line break is dropped and does not use up one of the four characters; "d" and "e" no
    // longer fit.
    EXPECT_EQ(field.text(), "añbc");
    // Two steps left put the caret after "ñ", which the first backspace removes. At the start, the
    // second backspace does nothing and delete removes "a", leaving "bc".
    for (const int key : {keys::LEFT, keys::LEFT, keys::BACKSPACE, keys::HOME, keys::BACKSPACE, keys::DELETE})
        stage().pressKey(key);
    // A tap to the right of the text puts the caret at its end.
    stage().tap({190, 10});
    stage().enterText("!");
    EXPECT_EQ(field.text(), "bc!");
    // Counts the entered text, the two keys that removed something and the "!"; keys without
    // effect report no change.
    EXPECT_EQ(changes, 4);

    stage().tap({500, 500});
    EXPECT_EQ(focusLosses, 1);
    EXPECT_FALSE(stage().wantsTextInput());
}

} // namespace
} // namespace solvenna::test
