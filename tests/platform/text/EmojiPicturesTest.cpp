/*
 * Checks that emoji pictures prepared ahead from a text are counted, used when shown, and
 * identical to those made on demand.
 */
#include "platform/text/EmojiPictures.h"

#include <gtest/gtest.h>

namespace solvenna::test {
namespace {

TEST(EmojiPictures, MakesAheadTheEmojiOfATextAndNothingElse) {
    // Counts are of distinct pictures: a repeated 🔊 counts once, and a thumb with its skin tone is
    // a single emoji. Letters such as ü and signs such as ½ need none.
    const struct {
        const char* text;
        std::size_t made;
    } cases[] = {
        {"Rate us", 0}, {"Grüße, ½ Preis", 0}, {"⭐ Rate us", 1}, {"🔊 🎵 🔊", 2}, {"👍🏽", 1},
    };
    for (const auto& [text, made] : cases) {
        EmojiPictures pictures;
        pictures.makeAhead(text, {.size = 20});
        pictures.finishAhead();
        EXPECT_EQ(pictures.madeAhead(), made) << text;
    }
}

TEST(EmojiPictures, AnEmojiMadeAheadIsTheOneShownAndTheSamePictureAsOneMadeHere) {
    EmojiPictures here;
    const render::SharedDrawing madeHere = here.of("🦉");
    EXPECT_EQ(here.of("🦉"), madeHere);
    // Pictures made on demand by of() do not count as made ahead.
    EXPECT_EQ(here.madeAhead(), 0);

    EmojiPictures aside;
    // Font and size are given here but not to of(), and the pictures must still match.
    aside.makeAhead("Night 🦉 owl", {.font = "Lobster", .size = 31});
    aside.finishAhead();
    ASSERT_EQ(aside.madeAhead(), 1);
    const render::SharedDrawing madeAside = aside.of("🦉");
    EXPECT_EQ(aside.of("🦉"), madeAside);
    EXPECT_EQ(aside.madeAhead(), 1);

    // A picture's signature is that of its pixels.
    EXPECT_EQ(madeAside->signature, madeHere->signature);
    EXPECT_EQ(madeAside->bounds, madeHere->bounds);
    EXPECT_NE(here.of("🦔")->signature, madeHere->signature);
}

} // namespace
} // namespace solvenna::test
