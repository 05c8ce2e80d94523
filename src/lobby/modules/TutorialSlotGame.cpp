/*
 * Lays a help clip over the top panel when a slot's continue click is reported, and takes it off
 * when the game window closes. Showing works out one shrink for the middle of the art and opens
 * page 1. Turning a page replaces the controls, moves the lower part to the screen's bottom and
 * fits what the page newly brought.
 */
#include "lobby/modules/TutorialSlotGame.h"

#include "lobby/LobbyArt.h"
#include "lobby/components_main/PanelTop.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/ui/BaseButton.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <array>

namespace solvenna::lobby {

namespace {

/// What stands in the middle of a page, between the notes under the top bar and those over the game's controls.
constexpr std::array<std::string_view, 3> MIDDLE = {"heading", "closeBtn", "dontShowAgainBtn"};
constexpr std::string_view PAGE_BUTTON = "down.pageBtn";

} // namespace

void TutorialSlotGame::init() {
    addListener(&TutorialSlotGame::onMessage);
}

void TutorialSlotGame::remove() {
    hide();
    Module::remove();
}

void TutorialSlotGame::onMessage(const Envelope& msg) {
    if (msg.is(SignalsDef::TRACK_SLOT_CONTINUE_CLICK))
        show();
    else if (msg.is(SignalsDef::GAME_WINDOW_CLOSED))
        hide();
}

void TutorialSlotGame::show() {
    hide();
    // A true flag means that the help was dismissed for good, as hideForGood sets it.
    if (getModule<SOManager>().getShowSlotTutorial() || getModule<WindowsClientManager>().giftFreeSpins)
        return;
    art_ = getModule<PanelTop>().getGraphic().addChild(LobbyArt::create("TutorialSlotGameGraphic"));
    art_->setName("tutorial");
    // Measured before showPage moves "down", since the fit starts from the places in the art as
    // drawn.
    fit_ = middleFit();
    showPage(1);
}

void TutorialSlotGame::showPage(int page) {
    dropControls();
    art_->gotoAndStop(page);
    // Page 1 leads to 1 % 2 + 1 = 2, and page 2 to 2 % 2 + 1 = 1.
    art_->child(PAGE_BUTTON).onClick(page_, [this, page] { showPage(page % PAGE_COUNT + 1); });
    Clip& down = art_->child<Clip>("down");
    // Taken before the move below, as fitMiddle needs the place where the page drew the button's
    // parent.
    const Matrix downAsDrawn = down.matrix();
    down.setY(screenBottom());
    fitMiddle(downAsDrawn);

    const auto hideForGood = [this] {
        getModule<SOManager>().setShowSlotTutorial(true);
        hide();
    };
    buttons_ = {make<BaseButton>(art_->find<Clip>("closeBtn"), [this] { hide(); }),
                make<BaseButton>(art_->find<Clip>("dontShowAgainBtn"), hideForGood)};
}

double TutorialSlotGame::screenBottom() const {
    return art_->globalToLocal(runtime().stage().area().bottomRight()).y;
}

Matrix TutorialSlotGame::middleFit() const {
    Rect middle = art_->child(PAGE_BUTTON).boundsIn(*art_);
    for (const std::string_view name : MIDDLE)
        if (const DisplayObject* part = art_->find(name))
            middle = middle.united(part->boundsIn(*art_));
    // How far "down", drawn at the bottom of the art, rises to reach the bottom of the screen.
    const double raised = art_->child("down").y() - screenBottom();
    // A screen so wide that the page button would rise past the top of the heading keeps the art's layout.
    if (raised <= 0 || raised >= middle.height)
        return {};
    // With a middle 500 high and a rise of 100 the scale is 0.8: the bottom goes from 500 to 400
    // below the top, just as far as "down" rises.
    const double scale = 1 - raised / middle.height;
    const Point pivot = {middle.center().x, middle.top()};
    return Matrix::translation(-pivot.x, -pivot.y).scaled(scale, scale).translated(pivot.x, pivot.y);
}

void TutorialSlotGame::fitMiddle(const Matrix& downAsDrawn) {
    if (fit_ == Matrix{})
        return;
    std::erase_if(fitted_, [](const Weak<DisplayObject>& part) { return !part; });
    const auto fit = [this](DisplayObject* part, const Matrix& parentAsDrawn) {
        // A part kept from the last page already carries the fit; a second 0.8 would leave it at
        // 0.64 of its size.
        if (part == nullptr || std::ranges::any_of(fitted_, [part](const auto& done) { return done == part; }))
            return;
        const Matrix parentNow = part->parent()->matrixTo(*art_);
        // Shrinks the part in the art's space as drawn, then converts back to the parent's present
        // space, which cancels the move of "down".
        part->setMatrix(part->matrix().then(parentAsDrawn).then(fit_).then(parentNow.inverted()));
        fitted_.emplace_back(part);
    };
    for (const std::string_view name : MIDDLE)
        fit(art_->find(name), {});
    fit(art_->find(PAGE_BUTTON), downAsDrawn);
}

void TutorialSlotGame::dropControls() {
    page_.cancelAll();
    for (const auto& button : std::exchange(buttons_, {}))
        button->remove();
}

void TutorialSlotGame::hide() {
    dropControls();
    fitted_.clear();
    if (const Ref<Clip> art = std::exchange(art_, nullptr))
        art->removeFromParent();
}

} // namespace solvenna::lobby
