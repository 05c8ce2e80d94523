// The progressive jackpots: a panel of their values, and for the one that a spin wins a pop-up that holds the game
// until the player has collected it.
#pragma once

#include "engine/games/blocks/PanelFeature.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

class IWinText;

class JackpotFeature final : public PanelFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "JackpotFeature";

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    /// The jackpot that the last reply reported as won.
    static std::optional<std::size_t> getJackpotId();

    void collectParts(Clip& panel);
    void updateJackpotTextFields();
    void onJackpotLanded();
    void showJackpot();
    void onShowWin(std::size_t jackpot);
    void onOpenedPopUp();
    void onCollect();
    void onClosePopUp();

    /// Both by jackpot. A message plays when somebody else has won that jackpot.
    std::vector<Ref<IWinText>> _jackpotsBtf;
    std::vector<Ref<Clip>> _msgs;
    std::vector<double> _oldJackpotsValue;
    Ref<Clip> _popUp;
    Ref<IWinText> _winAnimation;
    Connection collectClick_;
    /// The pop-up for the last reply has opened, and has closed again.
    bool announced_ = false;
    bool closed_ = false;
};

} // namespace solvenna::engine
