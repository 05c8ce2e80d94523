// The base of the pop-ups that a FeaturePopupHandler shows. It places the clip and wires whichever of the four standard
// buttons the clip has. The least that a pop-up can be is
//
//     struct RestorePopup final : AbstractFeaturePopup {
//         static constexpr std::string_view CLASS_NAME = "RestorePopup"; // its clip among the game's assets
//         using AbstractFeaturePopup::AbstractFeaturePopup;
//     };
//
// An `init` of its own calls this one first, and starts the clip's run in `whenShown`, as the art can wait a few frames
// to be rasterised. It tells the feature what happens through `_eventDispatcher`.
#pragma once

#include "engine/games/blocks/EventDispatcher.h"
#include "engine/slot/controller/CSlotBaseController.h"
#include "platform/core/OwnedCallback.h"
#include "platform/movie/Clip.h"

#include <map>
#include <vector>

namespace solvenna::engine {

class AbstractFeaturePopup : public CSlotBaseController {
public:
    /// Clear of the ids that a pop-up gives its own buttons, counting from 0.
    enum StandardButton { BUTTON_START = 100, BUTTON_CONTINUE, BUTTON_CANCEL, BUTTON_OK };

    AbstractFeaturePopup(Clip& clip, EventDispatcher& events) : _mcPopup(clip), _eventDispatcher(events) {}

    void init() override;
    /// The handler is about to remove the pop-up.
    virtual void onRemove() {}

    /// The handler replaces any earlier one for that button, and runs for one click only. It ends with the pop-up.
    void registerButtonHandler(int key, std::function<void(int buttonId)> handler);
    void registerButtonHandler(int key, Callback handler);

protected:
    static constexpr std::string_view BTN_START = "btnStart";
    static constexpr std::string_view BTN_CONTINUE = "btnContinue";
    static constexpr std::string_view BTN_CANCEL = "btnCancel";
    static constexpr std::string_view BTN_OK = "btnOk";
    static constexpr std::string_view BTN_DIS_POSTFIX = "Dis";

    /// Wires the clip's child of that name, if it has one now, with its "Dis" twin as the disabled look.
    void addButton(int id, std::string_view name);
    virtual void onButtonClick(int buttonId);
    /// Runs `shown` once the art shows, which can be a few frames after `init` while it is rasterised.
    void whenShown(Callback shown);

    Ref<Clip> _mcPopup;
    Ref<EventDispatcher> _eventDispatcher;
    std::map<int, OwnedCallback<int>> _buttonCommands;

private:
    Connection _opening;
    std::vector<Callback> _whenShown;
    bool _shown = false;
};

} // namespace solvenna::engine
