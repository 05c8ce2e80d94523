// Coins or free spins: for one friend, or for those whom the player picks next.
#pragma once

#include "lobby/windows/BaseWindow.h"

namespace solvenna::lobby {

class WindowChooseGifts final : public BaseWindow {
public:
    /// The recipient's id may be empty.
    WindowChooseGifts(bool shade, std::string recipient);

private:
    void choose(std::string_view type);

    std::string recipient_;
};

} // namespace solvenna::lobby
