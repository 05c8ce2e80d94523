/*
 * Tests how a movie document is read, checked and turned into display objects. Valid documents are
 * parsed and instantiated, and their objects, pixels, sounds or fonts are examined. Faulty ones go
 * through `expectRejected`, which wants an error that starts with the name of the document and
 * tells the place or cause. `chainOf` builds symbols that refer to one another, to try the limits
 * on depth and number.
 */
#include "platform/movie/Movie.h"

#include "platform/audio/Audio.h"
#include "platform/crypto/Crypto.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"
#include "support/Mp3.h"
#include "support/RuntimeTest.h"

namespace solvenna {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MovieTest : public test::RuntimeTest {
protected:
    // The message must begin with the name given to `parse`, so that a fault can be traced to its
    // document. Only the first 200 characters are printed on failure, as some documents here are
    // many megabytes long.
    static void expectRejected(const std::string& document, const std::string& error) {
        EXPECT_THAT([&] { Movie::parse(document, "bad.movie"); },
                    ThrowsMessage<Error>(testing::AllOf(testing::StartsWith("bad.movie: "), HasSubstr(error))))
            << document.substr(0, 200);
    }

    /// Symbols s0 to s<count>, of which each is `link` with every '*' standing for the next.
    static std::string chainOf(int count, const std::string& link) {
        // With a count of 2 and the link "[*]" this gives s0: ["s1"], s1: ["s2"] and s2: [], where
        // the empty list ends the chain. There is no root and no export, so a document is refused
        // for its symbols alone.
        std::string symbols;
        for (int i = 0; i < count; ++i) {
            symbols += "\"s" + std::to_string(i) + "\": ";
            for (const char letter : link)
                symbols += letter == '*' ? "\"s" + std::to_string(i + 1) + "\"" : std::string(1, letter);
            symbols += ", ";
        }
        return "{\"symbols\": {" + symbols + "\"s" + std::to_string(count) + "\": []}}";
    }
};

TEST_F(MovieTest, ReadiesTheFontsOfItsFirstLooksAtOnceAndLeavesTheRestToTheFramesAfterItsReading) {
    // Seven texts with six different looks: "Pick a tent" and "Free spins" share font, size and
    // weight. A change of size or of bold makes a look of its own.
    const Value document = Movie::parseDocument(R"({"symbols": {
        "Title": {"text": "Pick a tent", "font": "Lobster", "size": 41},
        "Panel": [{"text": "Collect", "font": "League Spartan", "size": 41},
                  {"text": "Start", "font": "Open Sans", "size": 41}, {"text": "Win", "font": "Open Sans", "size": 43}]},
        "root": [{"use": "Title"}, {"text": "Free spins", "font": "Lobster", "size": 41},
                 {"text": "Mystery", "font": "Lobster", "size": 42},
                 {"text": "10", "font": "Lobster", "size": 41, "bold": true}, {"use": "Panel"}]})");
    // The counter is not reset, so both checks compare with its value from before.
    const std::size_t before = fonts::loadedAhead();
    Movie::readyTexts(document);
    EXPECT_EQ(fonts::loadedAhead() - before, 4) << "four looks, each once, in the frame that asks";
    Movie::read(document);
    runFrames(4);
    EXPECT_EQ(fonts::loadedAhead() - before, 6) << "the other two after the reading, and none of the four again";
    EXPECT_NO_THROW(Movie::readyTexts(R"({"root": {"text": "Spin", "size": "large"}})"_value))
        << "a text that cannot be read is left for the reading to tell of";
}

TEST_F(MovieTest, MakesEveryKindOfNodeWithTheSymbolsPlacementAsTheDefault) {
    const auto movie = Movie::parse(R"({"size": [200, 100],
        "symbols": {"Dot": {"circle": 10, "fill": "#f00", "x": 5, "y": 6}},
        "exports": {"Ok": {"button": {"up": "Dot"}}},
        "root": [null, {"use": "Dot", "name": "dot", "x": 50}, {"use": "Ok", "name": "ok"},
                 {"name": "title", "text": "Hi", "size": 20, "box": [80, 30], "align": "right", "input": true},
                 {"name": "photo", "image": ")" +
                                    encodeBase64(make<Image>(3, 2)->encodePng()) + "\"}]}");
    const auto root = movie->instantiate();
    EXPECT_EQ(movie->width(), 200);
    // The use sets x to 50 and leaves y out, so y stays at the symbol's 6.
    EXPECT_EQ(root->child("dot").position(), (Point{50, 6}));
    // The button takes its width from the circle of radius 10 in its "up" state.
    EXPECT_NEAR(root->child<Button>("ok").width(), 20, 0.01);
    EXPECT_EQ(root->child<Bitmap>("photo").width(), 3);
    const auto& title = root->child<TextField>("title");
    EXPECT_EQ(title.box(), (Rect{0, 0, 80, 30}));
    EXPECT_EQ(title.format().align, TextAlign::Right);
    EXPECT_TRUE(title.editable());

    // `createObject` gives the exported object itself, while `create` wraps it in a clip whose
    // first child it is. Only exports can be made by name, so the symbol "Dot" is refused although
    // the root uses it.
    EXPECT_TRUE(movie->createObject("Ok").as<Button>());
    EXPECT_TRUE(movie->create("Ok")->childAt(0).as<Button>());
    EXPECT_FALSE(movie->has("Dot"));
    EXPECT_THAT([&] { movie->create("Dot"); }, ThrowsMessage<Error>(HasSubstr("no export \"Dot\"")));
}

TEST_F(MovieTest, TellsFromItsTextAloneWhenADocumentCannotExportAName) {
    struct Case {
        std::string document;
        std::string name;
        bool mayExport;
    };
    // These are raw strings, so an escape in a document is still a backslash and a letter there,
    // while the name beside it holds the real character. The search has to match one with the
    // other.
    const std::vector<Case> cases{
        {R"({"exports": {"Coin": []}})", "Coin", true},
        {R"({"exports": {"Coin": []}})", "Coi", false},
        {R"({"symbols": {"Gem": []}, "root": {"use": "Gem"}})", "Gem", true}, // mentioned, so read to be sure
        {R"({"exports": {"Line": {"text": "one\ntwo"}}})", "Coin", false},    // this escape cannot spell it
        {R"({"exports": {"one\ntwo": []}})", "one\ntwo", true},
        {R"({"exports": {"\u0043oin": []}})", "Coin", true},
        {R"({"exports": {"say \"hi\"": []}})", "say \"hi\"", true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Movie::mayExport(each.document, each.name), each.mayExport) << each.document << " " << each.name;
        // Only a "no" is binding and is checked against a full reading. A "yes" merely means that
        // the document must be read, as "Gem" shows, which is a symbol and no export.
        if (!each.mayExport) {
            EXPECT_FALSE(Movie::parse(each.document)->has(each.name));
        }
    }
    // Index 5 is the case that spells its first letter as an escape. It must keep its place in the
    // list, or this checks another document.
    EXPECT_TRUE(Movie::parse(cases[5].document)->has("Coin"));
}

TEST_F(MovieTest, LaysGradientsOverTheOutlineAndMovesThemWithIt) {
    const auto art = Movie::parse(R"({"root": {"draw": [
        {"rect": [0, 0, 10, 10], "fill": ["#f00", "#00f"], "scale": 4},
        {"wedge": [10, 20, 0, 90], "fill": "#0f0", "x": 60, "y": 20}]}})");
    const auto image = make<Image>(80, 40);
    image->draw(*art->instantiate());
    // Scaled by 4, the square covers 40 by 40 pixels and the gradient stretches with it: red at
    // the top, an even mix at row 20, blue at the bottom.
    EXPECT_GT(image->pixel(20, 0).r, 240);
    EXPECT_NEAR(image->pixel(20, 20).r, 128, 8);
    EXPECT_GT(image->pixel(20, 39).b, 240);
    // The ring is centred on (60, 20) with radii 10 and 20 and fills the quarter to the upper
    // right. Pixel (70, 9) lies about 15 away in that quarter, (63, 17) about 4 away in the hole,
    // and (50, 9) far enough out but in the quarter to the left.
    EXPECT_EQ(image->pixel(70, 9), Color::rgb(0x00FF00));
    EXPECT_EQ(image->pixel(63, 17).a, 0);
    EXPECT_EQ(image->pixel(50, 9).a, 0);
}

TEST_F(MovieTest, DrawsALongTextToItsEnd) {
    const auto art = Movie::parse(R"({"root": {"text": "Lines pay from the left to the right on every reel"}})");
    const auto line = art->instantiate();
    const auto image = make<Image>(600, 40);
    image->draw(*line);
    // The ink must end within 6 pixels of the measured width, which fails if the end of the text
    // is cut off or the measure is wrong.
    EXPECT_NEAR(image->opaqueBounds().right(), line->width(), 6);
}

TEST_F(MovieTest, AnInstanceOutlivesItsMovieAndStillPlaysItsSounds) {
    // The movie is a temporary that is gone after this statement, so the clip has to keep the
    // sounds it needs by itself.
    const auto clip = Movie::parse(R"({"root": {"actions": [{"frame": 3, "sound": "ding", "stop": true}]},
        "sounds": {"ding": ")" + encodeBase64(test::silentMp3(1s)) +
                                   "\"}}")
                          ->instantiate();
    // One tick leads to frame 2, where nothing sounds yet. Frame 3 starts the sound and stops the
    // clip, so it starts only once.
    runFrames(1);
    EXPECT_TRUE(sim().audio().channels().empty());
    runFrames(5);
    EXPECT_EQ(sim().audio().channels().size(), 1U);
}

TEST_F(MovieTest, TheSoundsOfATimelineTakeTheVolumeOfTheirClipsAlsoWhilePlaying) {
    const std::string sounds = R"(, "sounds": {"ding": ")" + encodeBase64(test::silentMp3(2s)) + "\"}}";
    const auto outer = Movie::parse(R"({"root": {"frames": 4, "children": [{"name": "inner", "frames": 3,
        "actions": [{"frame": 2, "sound": "ding", "stop": true}]}]})" +
                                    sounds)
                           ->instantiate();
    Clip& inner = outer->child<Clip>("inner");
    outer->setSoundVolume(0.5);
    inner.setSoundVolume(0.5);
    runFrames(3);
    // This has to end the test on failure, because the next line takes the first channel of the
    // list.
    ASSERT_EQ(sim().audio().channels().size(), 1U);
    const SoundChannel& channel = *sim().audio().channels().front();
    // The volumes of the clips multiply along the way up: 0.5 * 0.5 = 0.25. The later changes
    // reach the channel that is already playing without another tick, and at the end 1 * 0.5 gives
    // 0.5.
    EXPECT_EQ(channel.volume(), 0.25);
    outer->setSoundVolume(0);
    EXPECT_EQ(channel.volume(), 0);
    outer->setSoundVolume(1);
    EXPECT_EQ(channel.volume(), 0.5);
}

TEST_F(MovieTest, NamesThePlaceAndCauseOfAFault) {
    // Places are written as a path from the top of the document, with list positions counted from
    // 0: the second child of the root is root[1]. The cycle between "A" and "B" runs through a
    // button state, so those are followed as well as lists.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"root": [{"circle": 4)", "JSON"},
        {R"([1])", "expected an object"},
        {R"({"root": [[], {"circle": 4, "colour": "#fff"}]})", "root[1].colour: unknown key"},
        {R"({"root": {"circle": 4, "fill": "red"}})", "root.fill: \"red\" is not a colour"},
        {R"({"root": {"rect": [1, 2]}})", "root.rect: expected a list of 4 to 5"},
        {R"({"root": {"path": "M0 0 Q"}})", "root.path: "},
        {R"({"root": {"x": 1e300}})", "root.x: 1e+300 is not between"},
        {R"({"root": {"frames": 1000000}})", "root.frames: "},
        {R"({"root": {"stop": 1e30}})", "at most 20000 frames"},
        {R"({"root": {"frames": 2, "stop": 3}})", "root.stop: frame 3 lies beyond"},
        {R"({"root": {"frames": 1, "sequence": [[], []]}})", "root.sequence: "},
        {R"({"exports": {"A": [{"from": "wni"}]}})", "exports.A[0].from: no label \"wni\""},
        {R"({"root": [{"keys": [{"frame": 5}, {"frame": 2}]}]})", "keys must rise"},
        {R"({"root": [{"name": "a", "maskedBy": "a"}]})", "root[0].maskedBy: no sibling"},
        {R"({"root": "Nobody"})", "no symbol \"Nobody\""},
        {R"({"symbols": {"A": ["B"], "B": {"button": {"up": "A"}}}})", "\"A\" contains itself"},
        {R"({"root": {"image": "AAAA"}})", "root.image: "},
        {R"({"sounds": {"ding": "AAAA"}})", "sounds.ding: "},
        {R"({"sounds": {"ding": "*"}})", "expected base64"},
    };
    for (const auto& [document, error] : cases)
        expectRejected(document, error);
}

TEST_F(MovieTest, BoundsSizeDepthAndBreadth) {
    // One byte over the limit. The text is all spaces, so the size must be refused before the lack
    // of content is.
    expectRejected(std::string((64 << 20) + 1, ' '), "larger than 64 MB");
    // Here the error need only speak of depth, whereas the 60 brackets of the next line must meet
    // the movie's own limit of 48.
    expectRejected("{\"root\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}", "deep");
    expectRejected("{\"root\": " + std::string(60, '[') + std::string(60, ']') + "}", "nested more than 48 deep");
    // The link is a bare name, so this chain has no lists in it, and passing from symbol to symbol
    // must count as depth by itself.
    expectRejected(chainOf(2000, "*"), "nested more than 48 deep");
    expectRejected(chainOf(60, "[*]"), "nested more than 48 deep");
    // Only 30 deep, but each level triples the number of objects: 3^10 is 59049 and 3^11 is
    // 177147, so the limit is passed long before the end. Counting has to stop there, as the last
    // level would hold 3^30.
    expectRejected(chainOf(30, "[*, *, *]"), "more than 100000 objects");
    // The 47 links and the empty list at the end make 48 levels, just within the limit.
    EXPECT_NO_THROW(Movie::parse(chainOf(47, "[*]")));
}

} // namespace
} // namespace solvenna
