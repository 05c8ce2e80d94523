/*
 * Lets the player pick auto spins and a total bet from lists in the game's parameters, then hands
 * the choice to those parameters and to the engine. The constructor builds a drum for each list,
 * saving reads both drums, and removal lets them go before the base window.
 */
#include "lobby/windows/options/WindowGameOptions.h"

#include "lobby/components/slider/SliderPanel.h"
#include "lobby/def/ArtDef.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/windows/WindowNames.h"

namespace solvenna::lobby {

WindowGameOptions::WindowGameOptions(bool shade) : BaseWindow(ArtDef::WINDOW_GAME_OPTIONS, shade, true) {
    setTextByKey(TITLE_TF, LocalDef::WINDOW_OPTIONS_TITLE);
    setTextByKey("gameOptionsText", LocalDef::BUTTON_GAME_OPTIONS);
    addLink("appSettingsOn", LocalDef::BUTTON_APP_SETTINGS, WindowNames::WIN_APP_SETTINGS);
    addLink("paytableOn", LocalDef::BUTTON_PAYTABLE, WindowNames::WIN_PAYTABLE);
    addButton("saveBtn", LocalDef::BUTTON_SAVE, [this] { save(); });

    const Value& game = GamesInfo::gameParams();
    autoSpins_ =
        makeDrum("autoSpinPanel", LocalDef::WINDOW_OPTIONS_AUTO_SPIN, game["autoSpins"], game["currentAutoSpins"]);
    totalBet_ = makeDrum("totalBetPanel", LocalDef::WINDOW_OPTIONS_BET, game["totalBets"], game["currentTotalBet"]);
}

// The index is the place of the current choice in the list, not the chosen value.
Ref<SliderPanel> WindowGameOptions::makeDrum(std::string_view name, std::string_view labelKey, const Value& list,
                                             const Value& index) {
    setTextByKey(concat(name, ".label"), labelKey);
    const auto drum = make<SliderPanel>(graphicMC->child<Container>(name), list.items(), index.integer());
    drum->init();
    return drum;
}

void WindowGameOptions::save() {
    const Value autoSpins = autoSpins_->getSelected();
    const Value totalBet = totalBet_->getSelected();
    // Both or neither: a drum without a selection leaves the stored pair as it was, and the window
    // still closes.
    if (autoSpins.exists() && totalBet.exists()) {
        // The parameters keep places, while the engine is sent values: with 10 chosen from 5, 10
        // and 25, its place is stored and 10 is sent.
        GamesInfo::gameParams().set("currentAutoSpins", autoSpins_->getSelectedId());
        GamesInfo::gameParams().set("currentTotalBet", totalBet_->getSelectedId());
        ToEngineMessagesSender::getInstance().sendUpdateGameParams(
            {.autoSpins = autoSpins.integer(), .totalBet = totalBet.number()});
    }
    closeWindows();
}

void WindowGameOptions::remove() {
    autoSpins_->remove();
    totalBet_->remove();
    BaseWindow::remove();
}

} // namespace solvenna::lobby
