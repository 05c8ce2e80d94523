// Shows the game that the player's new level has opened.
#pragma once

#include "lobby/windows/BaseWindowAnimated.h"

namespace solvenna::lobby {

class WindowNewGameUnlocked final : public BaseWindowAnimated {
public:
    WindowNewGameUnlocked(bool shade, int gameId);

private:
    bool initShowed() override;
    void showIcon();
    void backToLobby();

    std::string iconFile_;
};

} // namespace solvenna::lobby
