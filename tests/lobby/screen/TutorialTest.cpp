#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"
#include "support/lobby/ScreenTest.h"

namespace solvenna::lobby {
namespace {

class TutorialTest : public ScreenTest {
protected:
    static Clip& art() { return onScreen<Clip>("panelTop.tutorial"); }

    /// Where something of the page is drawn, with its name for the messages.
    struct Part {
        std::string name;
        Rect shown;
    };

    /// The heading, the buttons and each note of the page on display.
    static std::vector<Part> parts(std::string_view heading) {
        std::vector<Part> found;
        std::vector<const DisplayObject*> buttons;
        for (const char* name : {"down.pageBtn", "closeBtn", "dontShowAgainBtn"}) {
            const DisplayObject& button = art().child(name);
            found.push_back({name, button.stageBounds()});
            buttons.push_back(&button);
        }
        for (const TextField* text : art().descendants<TextField>()) {
            const bool onAButton =
                std::ranges::any_of(buttons, [&](const DisplayObject* button) { return text->isWithin(*button); });
            if (text->isShown() && !onAButton)
                found.push_back(
                    {text->text() == heading ? "heading" : concat("note \"", text->text(), "\""), text->stageBounds()});
        }
        return found;
    }
};

// The lobby fills the screen's width, so a wide screen shows less of the art's height, and the page button, which keeps
// to the bottom with the notes, rose under the heading and into the other buttons.
TEST_F(TutorialTest, ThePartsOfEachPageKeepApartBelowTheTopBarOnEveryScreen) {
    enterLobby();
    steps("tap game151\n expect absent game151.download");
    for (const char* size : {"1280x720", "1600x720", "1280x600", "2560x1080", "1024x768", "2560x1440"}) {
        SCOPED_TRACE(size);
        steps(concat("size ", size, "\n restart"));
        enterLobby();
        steps("tap game151\n expect tutorial");
        const Rect screen = simulator.stage().area();
        for (const char* heading : {"How to play", "Good luck!"}) {
            SCOPED_TRACE(heading);
            steps(concat("expect tutorial \"", heading, "\""));
            const double topBar = onScreen("panelTop.headerBg").stageBounds().bottom();
            const std::vector<Part> page = parts(heading);
            for (auto part = page.begin(); part != page.end(); ++part) {
                EXPECT_GE(part->shown.top(), topBar) << part->name;
                EXPECT_LE(part->shown.bottom(), screen.bottom()) << part->name;
                for (auto other = std::next(part); other != page.end(); ++other)
                    EXPECT_FALSE(part->shown.intersects(other->shown)) << part->name << " and " << other->name;
            }
            steps("tap pageBtn");
        }
    }
}

} // namespace
} // namespace solvenna::lobby
