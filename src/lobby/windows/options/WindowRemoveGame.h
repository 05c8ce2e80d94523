// Explains how to take a game off the device.
#pragma once

#include "lobby/def/ArtDef.h"
#include "lobby/windows/BaseWindow.h"

namespace solvenna::lobby {

// Fills a title and four numbered messages from the locale strings while it is being constructed,
// and adds no behaviour of its own to what the base window does.
class WindowRemoveGame final : public BaseWindow {
public:
    explicit WindowRemoveGame(bool shade) : BaseWindow(ArtDef::WINDOW_REMOVE_GAME, shade, true) {
        setTextByKey(TITLE_TF, LocalDef::ALERT_SAVE_MEMORY_TITLE);
        setTextByKey("message1", LocalDef::ALERT_SAVE_MEMORY_MESSAGE_1);
        setTextByKey("message2", LocalDef::ALERT_SAVE_MEMORY_MESSAGE_2);
        setTextByKey("message3", LocalDef::ALERT_SAVE_MEMORY_MESSAGE_3);
        setTextByKey("message4", LocalDef::ALERT_SAVE_MEMORY_MESSAGE_4);
    }
};

} // namespace solvenna::lobby
