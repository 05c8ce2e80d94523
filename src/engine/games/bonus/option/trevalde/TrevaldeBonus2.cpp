/*
 * Runs the bonus as a chain of callbacks, where each stage arms the next: the choice arms the
 * intro's button, its click starts the strip, the faded intro offers the stop button, and the
 * halted strip plays the highlight that opens the pop-up. The option index ties it together, as it
 * selects the strip's caption, the pop-up, the number of spins and the symbols left out. An index
 * out of range skips the strip and the stop button and ends as a coin prize.
 */
#include "engine/games/bonus/option/trevalde/TrevaldeBonus2.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/StripSwap.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

using trevalde::OptionsMover;

namespace {

// Indexed like OptionsMover::CAPTIONS, so the two must keep the same order; 0 marks a coin prize.
// Option 4 gives 20 spins, option 3 gives coins.
constexpr std::array COUNT_FREESPINS{5, 10, 15, 0, 20, 0, 0};
constexpr std::array<std::string_view, COUNT_FREESPINS.size()> CAPTIONS{"5 FREE SPINS \n (DANCERS ONLY) \n All wins x2",
                                                                        "10 FREE SPINS \n (DANCERS ONLY)",
                                                                        "15 FREE SPINS \n All wins x2",
                                                                        "",
                                                                        "20 FREE SPINS",
                                                                        "",
                                                                        ""};
/// What the spinning reels leave out in the runs of dancers only, and in the others.
const std::vector<int> DANCERS_ONLY{10, 11, 12, 13, 14, 15, 16};
const std::vector<int> NO_TOP_SYMBOLS{15, 16};

// Despite its name this is the length of the intro's fade, not a pause before it.
constexpr Seconds DELAY_INTRO_POPUP_FADE_OUT = 1s;
constexpr Seconds TIME_POPUP_FADEIN = 2s;
constexpr Seconds DELAY_WIN_TICKING = 1s;
constexpr Seconds TIME_WIN_TICKING = 2s;
constexpr Seconds DELAY_FREESPIN_START = 3s;

constexpr std::string_view SOUNDS[] = {"introSound", "bgSound", "outroSound", "switchSound", "stopSound"};

// The count comes from the table, so a new option there widens the accepted range as well.
constexpr ServerChosenOptionRules RULES{.key = "selected", .count = COUNT_FREESPINS.size(), .sounds = SOUNDS};

} // namespace

TrevaldeBonus2::TrevaldeBonus2(Clip& scene) : ServerChosenOption(scene, RULES) {}

// The range test has to come first: `at` throws for an index outside the table. An option out of
// range therefore counts as coins.
bool TrevaldeBonus2::isFreeSpins() const {
    return !outOfRange() && COUNT_FREESPINS.at(option()) > 0;
}

void TrevaldeBonus2::setUp() {
    showScene();
    scene().child("btn").setVisible(false);
    scene().child("popupFreespins").setVisible(false);
    scene().child("popupCoins").setVisible(false);
    mover_ = addPart<OptionsMover>(scene().child<Clip>("mcOptions"),
                                   trevalde::PlaySound{this, [this](std::string_view name) { playEffect(name); }},
                                   shared().isWeb());
    scene().child<Clip>("mcSelect.mcHighlight").gotoAndStop(1);
    // The strip runs to the server's option, so the start waits for it.
    whenChosen([this] { scene().child("popupIntro.btn").onClick(this, [this] { start(); }); });
}

void TrevaldeBonus2::onChosen(const Value& reply) {
    // The second arguments stand in for values that the reply lacks. Both fields are kept until
    // exit hands them to the host.
    win = reply.numberAt("win", 0);
    balance = reply.numberAt("balance", NOT_A_NUMBER);
}

void TrevaldeBonus2::start() {
    auto& intro = scene().child("popupIntro");
    // Unhooked before anything moves, so that a second click during the fade cannot start the
    // strip again.
    scene().child("popupIntro.btn").off(this);
    if (!outOfRange())
        mover_->startMoving();
    tween(this, intro, DELAY_INTRO_POPUP_FADE_OUT).alpha(0).then([this, &intro] {
        scene().removeChild(intro);
        // An option that is in no table has no place on the strip: the coin pop-up shows the reply's win.
        if (outOfRange())
            return openPopup();
        offerStop();
    });
}

void TrevaldeBonus2::offerStop() {
    DisplayObject& button = scene().child("btn");
    button.setVisible(true);
    button.onClick(this, [this] { stop(); });
}

// Reachable only after offerStop, when the strip is already moving. The handler goes first, which
// limits the game to one stop request.
void TrevaldeBonus2::stop() {
    DisplayObject& button = scene().child("btn");
    button.off(this);
    button.setVisible(false);
    mover_->stopMoving(option(), [this] { playHighlight(); });
}

void TrevaldeBonus2::playHighlight() {
    Clip& highlight = scene().child<Clip>("mcSelect.mcHighlight");
    highlight.playTo(highlight.totalFrames(), this, [this] { openPopup(); });
}

void TrevaldeBonus2::openPopup() {
    Clip& popup = scene().child<Clip>(isFreeSpins() ? "popupFreespins" : "popupCoins");
    BitmapTextField& text = bitmapText(popup, "txtWin");
    if (isFreeSpins()) {
        text.setText(std::string(CAPTIONS.at(option())));
    } else {
        text.setText(concat(host().currency(), "0"));
        // The count-up begins after 1 s and lasts 2 s, while the button works once the 2 s fade is
        // over. The player may thus leave before the figure is complete; exit pays `win`, not the
        // text.
        host().RunInTime(this, DELAY_WIN_TICKING, [this, &text] {
            addPart<NumberAnimation>(text, TIME_WIN_TICKING, host().currency()).setValue(0, win);
        });
    }
    popup.setAlpha(0);
    popup.setVisible(true);
    // Input stays off until the fade ends, so the button hooked below cannot be clicked on a
    // half-visible pop-up.
    setInputEnabled(false);
    tween(this, popup, TIME_POPUP_FADEIN).alpha(1).then([this] { setInputEnabled(true); });
    popup.child("btn").onClick(this, [this] { exit(); });
    stopMusic();
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "outroSound");
}

void TrevaldeBonus2::exit() {
    setInputEnabled(false);
    if (!isFreeSpins())
        return host().SubmitWinScoreEndExit(balance, win, 0s);
    // Options 0 and 1 are the runs of dancers only; the other runs, 2 and 4, leave out just 15 and
    // 16. The skip is set before the rotation is asked for.
    StripSwap(host()).skip(option() <= 1 ? DANCERS_ONLY : NO_TOP_SYMBOLS);
    host().RunFreeRotation(DELAY_FREESPIN_START, true, COUNT_FREESPINS.at(option()));
}

} // namespace solvenna::engine
