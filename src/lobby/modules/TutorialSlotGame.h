// Shows two pages of help over each slot game that has loaded, until the player asks not to see them again.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class BaseButton;

class TutorialSlotGame : public Module {
public:
    static constexpr int PAGE_COUNT = 2;

    void init() override;
    void remove() override;

private:
    void onMessage(const Envelope& msg);
    void show();
    void showPage(int page);
    void dropControls();
    void hide();

    Ref<Clip> art_;
    std::vector<Ref<BaseButton>> buttons_;
    Scope page_;
};

} // namespace solvenna::lobby
