/*
 * Runs one jackpot panel inside a clip that it is given: a counting amount, the winner's name and
 * picture, and an enabled or disabled face. A winner is stored first and displayed later, either
 * directly by showWinner or when the next-winner clip passes its label. Both ways of changing the
 * amount also store it, so that the label's callback can set it again.
 */
#include "engine/games/features/jackpots/JackpotPanel.h"

#include "engine/basecore/MovieClipPlayer.h"
#include "engine/basecore/Updater.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/components/WinTexts.h"
#include "engine/core/config/CCasinoConfig.h"
#include "platform/display/RemotePicture.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

const RemotePicture::Diagnostics PICTURE_DIAGNOSTICS{.starting = "load error: ",
                                                     .ioError = "IO_ERROR: ",
                                                     .undecodable = "IO_ERROR: ",
                                                     .securityError = "securityError: "};

} // namespace

JackpotPanel::JackpotPanel(Clip& clip, const JackpotPanelRules& rules, Updater& updater)
    : clip_(clip), rules_(rules), picture_(make<RemotePicture>(OwnedCallback<>{}, PICTURE_DIAGNOSTICS)) {
    clip.gotoAndStop(std::string(LABEL_ENABLED));
    clip.child<Clip>(MC_NEXT_WINNER).gotoAndStop(1);
    const Container& jackpot = clip.child<Container>(MC_JACKPOT);
    counter_ = make<SimpleWinText>(make<BitmapTextField>(jackpot.child<TextField>(TXT_VALUE)), IWinText::FULL_TYPE,
                                   COUNT_FRAMES, rules.showsZero);
    counter_->setBaseText();
    updater.add(counter_);
    name_ = make<BitmapTextField>(jackpot.child<TextField>(TXT_NAME));
    // Clears the text here because showName, without the font test, leaves the field as it is for
    // an empty name.
    name_->setText("");
}

JackpotPanel::~JackpotPanel() = default;

void JackpotPanel::setAmount(double amount) {
    amount_ = amount;
    counter_->set(amount);
}

void JackpotPanel::countTo(double amount) {
    amount_ = amount;
    counter_->update(amount);
}

void JackpotPanel::takeWinner(const JackpotWinnerRecord& record) {
    // A field missing from the record keeps the value that the panel already has, while one that
    // is present but empty replaces it.
    winnerName_ = record.name.value_or(winnerName_);
    winnerPic_ = record.pic.value_or(winnerPic_);
}

void JackpotPanel::showWinner() {
    showName();
    loadPicture();
}

void JackpotPanel::showName() {
    if (!rules_.testsNameFont) {
        if (!winnerName_.empty())
            name_->setText(winnerName_);
        return;
    }
    TextField& field = name_->textField();
    const std::string testFont = shared().isWeb() ? std::string(TEST_FONT) : field.format().font;
    // Once switched off, embedded fonts are not switched on again here, so later names use the
    // device's fonts too.
    if (field.embedFonts() && !fonts::hasGlyphs(testFont, winnerName_))
        field.setEmbedFonts(false);
    name_->setText(winnerName_);
}

const std::string& JackpotPanel::NULL_URL() {
    return shared().CasinoConfig->NullUrl;
}

void JackpotPanel::loadPicture() {
    // Only the last address is compared: after A and then B, A is loaded again, while A twice in a
    // row loads once.
    if (winnerPic_.empty() || winnerPic_ == loadedPic_ || winnerPic_ == NULL_URL())
        return;
    // Also an address that fails, even before it goes out, is not tried again.
    loadedPic_ = winnerPic_;
    clip_->child<Container>(MC_JACKPOT).child<Container>(MC_AVATAR_HOLDER).addChild(picture_);
    picture_->load(winnerPic_, RemotePicture::OWN_WIDTH);
}

void JackpotPanel::playNextWinner() {
    Clip& next = clip_->child<Clip>(MC_NEXT_WINNER);
    // The clip runs on past the label to its last frame, where it goes back to frame 1 for the
    // next winner. The callback reads the winner and amount when the label is reached, not when
    // the clip starts.
    MovieClipPlayer::onFrameLabel(this, next, LABEL_CHANGE_WINNER,
                                  [this] {
                                      showWinner();
                                      setAmount(amount_);
                                  },
                                  {.stop = false});
    MovieClipPlayer::onLastFrame(this, next, [&next] { next.gotoAndStop(1); });
    next.play();
}

void JackpotPanel::setAvailable(bool available) {
    const std::string_view wanted = available ? LABEL_ENABLED : LABEL_DISABLED;
    // Without this test, each bet check that finds the jackpot still out of reach would start the
    // not-available clip again.
    if (clip_->currentFrameLabel() == wanted)
        return;
    clip_->gotoAndStop(std::string(wanted));
    if (!available)
        clip_->child<Clip>(MC_NOT_AVAILABLE).gotoAndPlay(1);
}

} // namespace solvenna::engine
