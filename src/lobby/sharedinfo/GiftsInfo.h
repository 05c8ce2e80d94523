// The gifts that wait for the player. Each new list is announced with GIFTS_UPDATED.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

struct Gift {
    std::string gifttoken;
    /// The sender's social id.
    std::string sender;
    std::string sender_name;
    std::string sender_pic;
    std::string sender_pic_square;
    /// "CREDITS" or "SPINS".
    std::string type;
};

class GiftsInfo : public Module {
public:
    void init() override;

    std::vector<Gift> avalaibleGiftsArray;

private:
    void onMessage(const Envelope& msg);
};

} // namespace solvenna::lobby
