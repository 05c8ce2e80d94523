/*
 * Runs the red-or-black card gamble as a set of states, with button presses passed to whichever
 * state is current. A new game starts in the init state; a resumed one first reads its win,
 * balance, cards and step from the saved document and starts at the button selection. Either way
 * setUp must come first, as it creates the state manager and its states.
 */
#include "engine/games/bonus/gamble/GambleOn2Cards.h"

#include "engine/games/bonus/gamble/GambleOn2CardsAccessor.h"
#include "engine/games/bonus/gamble/GambleOn2CardsStates.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr Seconds FADE_TIME = 0.5s;
constexpr Seconds EXIT_DELAY = 1s;
constexpr int WIN_SOUND_COUNT = 5;

constexpr std::pair<GambleOn2Cards::ButtonId, std::string_view> BUTTONS[] = {
    {GambleOn2Cards::BUTTON_GET, "BtnGet"},
    {GambleOn2Cards::BUTTON_RED, "BtnRed"},
    {GambleOn2Cards::BUTTON_BLACK, "BtnBlack"},
};

std::string winSound(int index) {
    // Indices 0 to 4 give "gamble_win_1" to "gamble_win_5".
    return concat("gamble_win_", index + 1);
}

} // namespace

std::vector<std::string> GambleOn2Cards::bonusSounds() const {
    std::vector<std::string> names{"gamble_ambient", "gamblelose", "card_turn", "collect"};
    for (int index = 0; index < WIN_SOUND_COUNT; ++index)
        names.push_back(winSound(index));
    return names;
}

void GambleOn2Cards::onInit() {
    setUp();
    // The game stays invisible until onDataInited shows it; Restore calls that itself, as its data
    // is already at hand.
    setVisible(false);
    states_->start(GambleOn2CardsInitState::ALIAS);
    showScene();
}

void GambleOn2Cards::Restore(const Value& document) {
    const Value restore = document["bonus"]["restore"];
    const Value data = restore["data"];
    // The saved win has its sign turned, so -50 becomes 50. If it is 0 or missing, the saved bet
    // takes its place.
    win = -restore.numberAt("win", 0);
    if (win == 0)
        win = data.numberAt("bet", 0);
    // A missing balance becomes NOT_A_NUMBER, which keeps it distinct from a real balance of 0.
    balance = restore.numberAt("balance", NOT_A_NUMBER);
    // The cards are read from "cards" if that exists, and otherwise from the data node itself.
    cards = GambleOn2CardsCard::readList(data["cards"].exists() ? data["cards"] : data);
    step = document["bonus"]["version"].integer();

    setUp();
    states_->start(GambleOn2CardsButtonSelect::ALIAS);
    onDataInited();
    showScene();
}

void GambleOn2Cards::setUp() {
    accessor_ = addPart<GambleOn2CardsAccessor>(scene(), host().currency());
    host().SetDtIn(FADE_TIME);
    host().SetDtOut(FADE_TIME);
    host().StartInit();
    for (const auto& [id, name] : BUTTONS) {
        host().SetOnPressFunc(scene().child(name), id, [this](int pressed) {
            // The state is looked up at press time, which lets the handlers be registered before
            // states_ is created below. A press is ignored if the current state is not a
            // GambleOn2CardsState.
            if (auto* state = states_->currentState().as<GambleOn2CardsState>())
                state->onPress(static_cast<ButtonId>(pressed));
        });
    }
    states_ = addPart<StateManager>();
    states_->addState(make<GambleOn2CardsInitState>(*this));
    states_->addState(make<GambleOn2CardsButtonSelect>(*this));
    states_->addState(make<GambleOn2CardsCardShow>(*this));
}

void GambleOn2Cards::setButtonsEnabled(bool enabled) {
    for (const auto& [id, name] : BUTTONS) {
        // A button with a twin, such as "BtnRedDis" for "BtnRed", swaps visibility with it; one
        // without a twin stays in view and is only enabled or disabled.
        if (DisplayObject* disabledTwin = scene().find(concat(name, "Dis"))) {
            disabledTwin->setVisible(!enabled);
            host().SetButtonIdxVisible(id, enabled);
        } else {
            host().SetButtonIdxEnabled(id, enabled);
        }
    }
}

void GambleOn2Cards::onDataInited() {
    setVisible(true);
    // Closes the initialisation that setUp opened with StartInit.
    host().EndInit();
    host().SoundPlayInGroup(CSoundsList::GROUP_BG, "gamble_ambient", true);
}

void GambleOn2Cards::playWin() {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, winSound(winSoundIndex_));
    // Successive wins step through the five sounds, and index 4 is followed by 0.
    winSoundIndex_ = (winSoundIndex_ + 1) % WIN_SOUND_COUNT;
}

void GambleOn2Cards::playGet() {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "collect");
}

void GambleOn2Cards::playLose() {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "gamblelose");
}

void GambleOn2Cards::playTurn() {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "card_turn");
}

void GambleOn2Cards::stopShuffling() {
    host().SoundStopGroup(CSoundsList::GROUP_FEATURE);
}

void GambleOn2Cards::exit() {
    // Submits the balance and win as they stand at this moment, so both must be up to date before
    // the call.
    host().SubmitWinScoreEndExit(balance, win, EXIT_DELAY);
}

} // namespace solvenna::engine
