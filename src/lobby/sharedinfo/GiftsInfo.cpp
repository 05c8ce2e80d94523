/*
 * Turns each reply with gifts into a new list and then announces it.
 */
#include "lobby/sharedinfo/GiftsInfo.h"

#include "lobby/def/MsgDef.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

void GiftsInfo::init() {
    addListener(&GiftsInfo::onMessage);
}

void GiftsInfo::onMessage(const Envelope& msg) {
    const Value* gifts = msg.as(MsgDef::GOT_GIFTS);
    if (!gifts)
        return;

    // The old list is dropped as a whole, so a reply without members leaves it empty. The signal
    // goes out last, when listeners can already read the complete list.
    avalaibleGiftsArray.clear();
    for (const auto& [token, record] : gifts->members())
        avalaibleGiftsArray.push_back({.gifttoken = token,
                                       .sender = record["sender"].text(),
                                       .sender_name = record["nm"].text(),
                                       .sender_pic = record["pic"].text(),
                                       .sender_pic_square = record["pic"].text(),
                                       .type = record["type"].text()});
    dispatch(MsgDef::GIFTS_UPDATED);
}

} // namespace solvenna::lobby
