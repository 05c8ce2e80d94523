/*
 * Builds the dialog from a piece of skin art, ties each button found in it to an action, and makes
 * the box draggable. A click runs the action and then removes the box, as a DESTROY message does
 * without any action. Actions are told apart by address, so callers must pass the class's own EXIT
 * and NO_ACTION, not copies.
 */
#include "engine/core/components/MessageBox.h"

#include "engine/basecore/CDraggable.h"
#include "engine/basecore/CEnDisButton.h"
#include "engine/basecore/utils/CMisc.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/core/window/ILConnection.h"
#include "platform/core/Log.h"

namespace solvenna::engine {

namespace {

enum Item { BUTTON_OK, BUTTON_CANCEL, DRAGGER };

constexpr double DRAG_AREA_WIDTH = 800;
constexpr double DRAG_AREA_HEIGHT = 600;

} // namespace

// The actions are kept as references, so the messages passed in must outlive the box.
MessageBox::MessageBox(std::string artName, std::string caption, const Message<>& okAction,
                       const Message<>& cancelAction)
    : artName_(std::move(artName)), caption_(std::move(caption)), okAction_(okAction), cancelAction_(cancelAction) {}

void MessageBox::init() {
    const Ref<Clip> art = ResourcesManager::getNewRes(artName_, shared().BaseResources->Skin);
    if (!art) {
        // The caption goes to the log, as the player will not see it.
        logLine("there is no " + artName_ + " to show this in: " + caption_);
        RemoveSelf();
        return;
    }
    addChild(art);
    addButton(BUTTON_OK, art->find("BtnOk"), okAction_);
    addButton(BUTTON_CANCEL, art->find("BtnCancel"), cancelAction_);
    CMisc::SafeSetTextToTextField(art->find("Txt"), caption_);
    updater().add<CDraggable>(DRAGGER, *art, DRAG_AREA_WIDTH, DRAG_AREA_HEIGHT);
}

void MessageBox::addButton(int id, DisplayObject* art, const Message<>& action) {
    // Art without this button simply gives a box with one button fewer.
    if (art)
        updater().add<CEnButton>(
            id, art, nullptr, [this, &action](int) { run(action); }, ButtonOptions{.menuStyle = true});
}

void MessageBox::run(const Message<>& action) {
    if (&action == &EXIT) {
        // Cleared before Quit is called, so that Quit runs with no such function set.
        shared().CanQuitFunc = nullptr;
        shared().LConnection->Quit();
    } else if (&action != &NO_ACTION) {
        SendMessageExclude(action);
    }
    RemoveSelf();
}

int MessageBox::ProcessMessage(const Envelope& msg) {
    // The box's own DESTROY hides the one it inherits, so both are named to let either close it.
    if (msg.isAnyOf(DESTROY, CModule::DESTROY)) {
        RemoveSelf();
        return 1;
    }
    return msg.is(IS_LIVE);
}

} // namespace solvenna::engine
