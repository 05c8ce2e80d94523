// The steps of giving a gift. From the dialog on, their callers let the window manager own the callbacks, so that a
// gift that the player has confirmed goes out even if its window has closed.
#pragma once

#include "lobby/Framework.h"
#include "lobby/iocomm/FacebookTypes.h"
#include "lobby/iocomm/ReplyCallback.h"

#include <vector>

namespace solvenna::lobby {

/// Asks the server whether that friend may get a gift, and then opens the choice of gifts or says that they have had
/// one. Nothing opens once the tile has gone.
void offerGift(BaseDisplayObject& tile, const std::string& friendId, const std::string& friendName);
/// Opens the social network's request dialog. The ids are joined with commas.
void askToSendGift(const Module& lobby, std::string_view type, const std::string& ids, DialogCallback onAnswer);
/// Tells the server and the lobby.
void sendGift(const Module& lobby, const std::string& type, const std::vector<std::string>& ids,
              ReplyCallback onReply = {});

} // namespace solvenna::lobby
