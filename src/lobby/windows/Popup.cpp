/*
 * Puts a piece of art on the screen and ties its life to the stage. The constructor finds the art
 * and listens for the stage: on arrival the art is centred, and on leaving the pop-up and its
 * buttons are finished. Derived windows fill the texts and add the buttons in between.
 */
#include "lobby/windows/Popup.h"

#include "lobby/components/Label.h"
#include "lobby/components_main/ResourcesManager.h"
#include "lobby/def/MsgDef.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

// Members are initialised in the order of their declaration. The art is looked up by resourceName
// and the close button is searched in graphicMC, so that order has to stay.
Popup::Popup(std::string_view artName, bool isClassName)
    : resourceName(artName),
      graphicMC(isClassName ? ResourcesManager::getClassInstance(artName)
                            : getModule<ResourcesManager>().getResourceInstance(resourceName)),
      windowsManager(getModule<WindowsClientManager>()),
      linkToBtnClose(graphicMC->find(BTN_CLOSE)) {
    setName(replaceAll(artName, ".", "_"));
    addChild(graphicMC);
    on(EventKind::AddedToStage, this, [this] { addedToStageHandler(); });
    on(EventKind::RemovedFromStage, this, [this] { removedFromStageHandler(); });
}

// The list is emptied before its buttons are removed, so a second call, such as the one on leaving
// the stage, finds none.
void Popup::remove() {
    for (const auto& button : std::exchange(buttons_, {}))
        button->remove();
    BaseDisplayObject::remove();
}

void Popup::addedToStageHandler() {
    const DisplayObject* background = graphicMC->find("bg");
    if (!background)
        return;
    const Rect area = background->bounds();
    // With the bottom at 800 and a background 600 high whose top is at 20, the shift is 200 / 2 -
    // 20 = 80. The top moves to 100, which leaves 100 above and below.
    const double shift = (screenBottomIn(*parent()) - area.height) / 2 - area.y;
    graphicMC->moveBy(0, shift);
    // The button moves with the art, so the opposite shift keeps it where it was.
    if (linkToBtnClose)
        linkToBtnClose->moveBy(0, -shift);
}

void Popup::removedFromStageHandler() {
    remove();
}

void Popup::setText(std::string_view field, const std::string& text) const {
    Label::fill(graphicMC->find<TextField>(field), text);
}

void Popup::setTextByKey(std::string_view field, std::string_view key) const {
    setText(field, LocaleManager::getString(key));
}

ButtonWithTf& Popup::addButton(std::string_view child, std::string_view captionKey, Callback action) {
    const std::string caption = captionKey.empty() ? "" : LocaleManager::getString(captionKey);
    return *buttons_.emplace_back(make<ButtonWithTf>(graphicMC->find<Clip>(child), caption, std::move(action)));
}

void Popup::playClick() const {
    dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BUTTON_CLICK);
}

double Popup::screenBottomIn(const DisplayObject& space) {
    return space.globalToLocal({0, runtime().stage().area().height}).y;
}

} // namespace solvenna::lobby
