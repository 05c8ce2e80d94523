// The running game's paytable, a page at a time. The pages are the game's own movies, and stay in the engine's registry
// of assets until the game ends.
#pragma once

#include "lobby/windows/BaseWindow.h"

namespace solvenna::lobby {

class WindowPaytable final : public BaseWindow {
public:
    explicit WindowPaytable(bool shade);

private:
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void onClick(const std::string& targetName);
    void showPage(int page);
    void present(Clip* page);
    void showGamesOwnButtons(bool shown) const;

    Ref<Container> pages_;
    double areaHeight_ = 0;
    int page_ = 1;
    int pageCount_ = 1;
    Connection pageLoad_;
};

} // namespace solvenna::lobby
