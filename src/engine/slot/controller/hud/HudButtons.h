// Commands to the HUD's buttons by id. A button that the art lacks simply does not hear them.
#pragma once

#include "engine/basecore/CEnDisButton.h"
#include "engine/basecore/Updater.h"
#include "engine/slot/ui/UpdatableToggleButton.h"
#include "engine/slot/view/SlotHudView.h"

namespace solvenna::engine {

class HudButtons {
public:
    using Ids = std::initializer_list<int>;

    explicit HudButtons(Updater& updater) : updater_(updater) {}

    void enable(Ids ids) { send(CEnDisButton::SET_ENABLED_ID, ids); }
    void disable(Ids ids) { send(CEnDisButton::SET_DISABLED_ID, ids); }
    void setEnabled(int id, bool enabled) { enabled ? enable({id}) : disable({id}); }
    /// The turbo toggle and the options button stay as they are.
    void disableAll() { updater_.SendUpdaterMessage(CEnDisButton::SET_DISABLED_ID); }
    void show(Ids ids) { send(CEnDisButton::SET_VISIBLE_ID, ids); }
    void hide(Ids ids) { send(CEnDisButton::SET_INVISIBLE_ID, ids); }
    void switchOff(Ids ids) { send(UpdatableToggleButton::SET_OFF_ID, ids); }

    /// It exists, is shown and is enabled.
    bool isUsable(int id) {
        return updater_.SendUpdaterMessage(CEnDisButton::GET_VISIBLE_ID, id) == 1 &&
               updater_.SendUpdaterMessage(CEnDisButton::GET_ENABLE_ID, id) == 1;
    }

private:
    void send(const Message<ItemFilter>& command, Ids ids) {
        for (const int id : ids)
            updater_.SendUpdaterMessage(command, id);
    }

    Updater& updater_;
};

} // namespace solvenna::engine
