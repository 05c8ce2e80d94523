/*
 * Shows how far loading has got as a percentage in a pop-up. Signals drive it: they show or hide
 * the pop-up, start a timed count, or bring in a loader's own progress. No flag records whether
 * the pop-up shows; that is read from the graphic having a parent, so adding and removing the
 * graphic is what changes the state.
 */
#include "lobby/windows/WindowsPrelaoder.h"

#include "lobby/Tweens.h"
#include "lobby/components_main/ResourcesManager.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds COUNT_TIME = 3s;
constexpr int COUNT_END = 99;

} // namespace

WindowsPrelaoder::WindowsPrelaoder(WindowsClientManager& windowsManager)
    : windowsManager_(windowsManager), graphic_(ResourcesManager::getClassInstance(ArtDef::WINDOW_LOADING)) {
    graphic_->setName("loadingPopup");
    addListener(&WindowsPrelaoder::onMessage);
}

void WindowsPrelaoder::showLoad() {
    showPercent(0);
    windowsManager_->setWindowPosition(*graphic_);
    windowsManager_->windowsContainer->addChild(graphic_).setAlpha(1);
    windowsManager_->showShade();
}

void WindowsPrelaoder::hideLoad() {
    // Read before the removal, which turns loadShowing() false. The graphic must also leave before
    // hideShade(), because the shade stays while the pop-up shows.
    const bool wasShowing = loadShowing();
    count_.cancel();
    graphic_->removeFromParent();
    windowsManager_->hideShade();
    if (wasShowing)
        windowsManager_->showNextWindowIfFree();
}

void WindowsPrelaoder::onMessage(const Envelope& msg) {
    if (msg.is(SignalsDef::SHOW_ANIMATED_PRELOADER)) {
        startCounting();
        showLoad();
    } else if (msg.is(SignalsDef::SHOW_WINDOWS_PRELOADER)) {
        showLoad();
    } else if (msg.is(SignalsDef::HIDE_WINDOWS_PRELOADER)) {
        hideLoad();
    } else if (const ResourcesPercent* progress = msg.as(SignalsDef::RESOURCES_PERCENT)) {
        onProgress(progress->type, progress->value);
    } else if (msg.is(SignalsDef::RESOURCES_PERCENT_END)) {
        shownLoader_.reset();
    }
}

// Does nothing once a loader has reported. The cast drops the fraction: after 1.5 of the 3 seconds
// the value is 49.5 and 49% shows.
void WindowsPrelaoder::startCounting() {
    if (shownLoader_)
        return;
    percents = 0;
    count_.replace(tween(this, COUNT_TIME).linear().range(0, COUNT_END, [this](double value) {
        percents = static_cast<int>(value);
        showPercent(percents);
    }));
}

// If loader 2 reports first, reports from loader 5 are ignored until RESOURCES_PERCENT_END frees
// the place.
void WindowsPrelaoder::onProgress(int loader, int percent) {
    if (!shownLoader_)
        shownLoader_ = loader;
    if (shownLoader_ == loader)
        showPercent(percent);
}

void WindowsPrelaoder::showPercent(int percent) const {
    graphic_->child<TextField>("preloader.tfPercent").setText(concat(std::clamp(percent, 0, 100), "%"));
}

} // namespace solvenna::lobby
