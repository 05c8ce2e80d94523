/*
 * Holds the clip still until its art is ready, then sets it going and runs the callbacks queued by
 * `whenShown`. Button clicks meet in `onButtonClick`, which looks up the handler registered under
 * the button's id.
 */
#include "engine/games/blocks/AbstractFeaturePopup.h"

#include "engine/basecore/CEnDisButton.h"
#include "platform/core/Strings.h"
#include "platform/display/ShowWhenReady.h"

namespace solvenna::engine {

void AbstractFeaturePopup::init() {
    addChild(_mcPopup);
    // Its own run waits with it for its art.
    const bool playing = _mcPopup->isPlaying();
    _mcPopup->stop();
    _opening.replace(showWhenReady(this, *_mcPopup, [this, playing] {
        _shown = true;
        if (playing)
            _mcPopup->play();
        // `_shown` is already true here and the list has been emptied, so a callback that calls
        // `whenShown` again runs its own at once and doesn't disturb this loop.
        for (const Callback& shown : std::exchange(_whenShown, {}))
            shown();
    }));
    addButton(BUTTON_START, BTN_START);
    addButton(BUTTON_CONTINUE, BTN_CONTINUE);
    addButton(BUTTON_CANCEL, BTN_CANCEL);
    addButton(BUTTON_OK, BTN_OK);
}

void AbstractFeaturePopup::whenShown(Callback shown) {
    if (_shown)
        shown();
    else
        _whenShown.push_back(std::move(shown));
}

void AbstractFeaturePopup::addButton(int id, std::string_view name) {
    // Art without the button gets none, so one `init` serves clips with any subset of the four.
    if (DisplayObject* art = _mcPopup->find(name))
        updater().add<CEnDisButton>(id, art, _mcPopup->find(concat(name, BTN_DIS_POSTFIX)),
                                    [this](int clicked) { onButtonClick(clicked); });
}

void AbstractFeaturePopup::registerButtonHandler(int key, std::function<void(int)> handler) {
    _buttonCommands[key] = OwnedCallback<int>(this, std::move(handler));
}

void AbstractFeaturePopup::registerButtonHandler(int key, Callback handler) {
    _buttonCommands[key] = OwnedCallback<int>(this, [handler = std::move(handler)](int) { handler(); });
}

void AbstractFeaturePopup::onButtonClick(int buttonId) {
    // Taken out of the map before it runs, so the handler can register a successor for the same
    // button.
    if (const auto command = _buttonCommands.extract(buttonId))
        command.mapped()(buttonId);
}

} // namespace solvenna::engine
