/*
 * Splits the giving of a gift into three functions without state of their own, which callers
 * chain: check whether the friend has had a gift, ask the player in the social network's dialog,
 * then send. Each finds the modules it needs through the object passed in.
 */
#include "lobby/windows/freegifts/GiftSending.h"

#include "entityengine/BaseDisplayObject.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/utils/FormatString.h"
#include "lobby/windows/GiftTypes.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::lobby {

void offerGift(BaseDisplayObject& tile, const std::string& friendId, const std::string& friendName) {
    const auto onReceivers = [&tile, friendId, friendName](const Value& ids) {
        auto& windows = tile.getModule<WindowsClientManager>();
        // The reply is a list of ids joined with commas. From "12, 34" come "12" and "34", so
        // friend 34 gets the alert and friend 56 the choice of gifts. Whole ids are compared, so
        // friend 3 is not taken for 34.
        const auto gifted = split(FormatString::removeSpaces(ids.text()), ",");
        if (std::find(gifted.begin(), gifted.end(), friendId) == gifted.end())
            windows.showWindow(WindowNames::WIN_CHOOSE_GIFTS, Value(friendId));
        else
            windows.showAlert(WindowNames::ALERT_GIFT_SENT, Value(friendName.empty() ? "User" : friendName),
                              WindowsClientManager::QUEUED);
    };
    tile.getModule<ServerConnManager>().getGiftsRecievers({tile, onReceivers});
}

void askToSendGift(const Module& lobby, std::string_view type, const std::string& ids, DialogCallback onAnswer) {
    // Any type other than spins gets the text for coins.
    const auto key = type == GIFT_TYPE_5_SPINS ? LocalDef::MAIN_FREESPINS_FOR_YOU : LocalDef::MAIN_FREECOINS_FOR_YOU;
    lobby.getModule<FacebookManager>().sendGiftsDialog(LocaleManager::getString(key), std::move(onAnswer), "", ids);
}

void sendGift(const Module& lobby, const std::string& type, const std::vector<std::string>& ids,
              ReplyCallback onReply) {
    auto& server = lobby.getModule<ServerConnManager>();
    // Only a request with a callback has its error words ignored.
    // A failure ends the sending as a reply without a result would.
    server.sendGifts(type, ids, {server, [onReply](const Value& result) { onReply(result); }},
                     {server, [onReply](const std::string&) { onReply(Value()); }});
    // The lobby is told without waiting for the server's reply, which goes to onReply alone.
    lobby.dispatch(MsgDef::GIFT_GIVE, ids);
}

} // namespace solvenna::lobby
