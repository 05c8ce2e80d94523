/*
 * Runs the gamble as a loop: the opening request brings the stake, a choice sends the next
 * request, and the drawn card shows for two seconds. A win leads back to the choice with the
 * doubled stake, while a loss or a collect ends the game. The states hand over through next() and
 * share `win`, `balance`, `cards` and `step` on the game; a `win` of zero is how the card state
 * knows a loss.
 */
#include "engine/games/bonus/gamble/GambleOn2CardsStates.h"

#include "engine/games/bonus/gamble/GambleOn2CardsAccessor.h"

namespace solvenna::engine {

namespace {

/// The "options" of a request. The opening one is told from a collect by its version, 0.
constexpr int OPTIONS_START = 0;
constexpr int OPTIONS_COLLECT = 0;
constexpr int OPTIONS_RED = 1;
constexpr int OPTIONS_BLACK = 2;

constexpr Seconds CARD_SHOW_TIME = 2s;

} // namespace

void GambleOn2CardsInitState::start() {
    game().host().GetBonusData(OPTIONS_START, 0, this, [this](const Value& reply) {
        // The server reports the stake as what it has taken from the balance.
        game().win = -reply.numberAt("win", 0);
        game().balance = reply.numberAt("balance", NOT_A_NUMBER);
        // Here the list is `data` itself; the reply to a colour has it under `data.cards`.
        game().cards = GambleOn2CardsCard::readList(reply["data"]);
        // The choice state fills in the texts before the game is told that it can be seen.
        next(GambleOn2CardsButtonSelect::ALIAS);
        game().onDataInited();
    });
    // The opening request goes out as step 0, so the first choice is sent as 1.
    game().step = 1;
    game().setButtonsEnabled(false);
}

void GambleOn2CardsButtonSelect::start() {
    game().setButtonsEnabled(true);
    accessor().resetBigCard();
    accessor().startShuffler();
    accessor().betTextField().setText("", game().win);
    accessor().doubleTextField().setText("", game().win * 2);
    accessor().cptTextField().setVisible(true);
    accessor().cptTextField().setText("CHOOSE RED OR BLACK", 0);
    showLastCards();
}

void GambleOn2CardsButtonSelect::showLastCards() {
    accessor().resetSmallCards();
    const int count = std::min(countOf(game().cards), GambleOn2CardsAccessor::SMALL_CARD_COUNT - 1);
    // Runs from the oldest kept card to the newest, since pushing fills the row from place 1: of
    // seven cards, indices 4, 3, 2, 1 and 0 go into places 1 to 5.
    for (int age = count - 1; age >= 0; --age)
        accessor().pushSmallCard(at(game().cards, age, "the cards"));
}

void GambleOn2CardsButtonSelect::onPress(GambleOn2Cards::ButtonId button) {
    if (button == GambleOn2Cards::BUTTON_GET) {
        game().playGet();
        choose(OPTIONS_COLLECT, [this](const Value& reply) { onCollected(reply); });
    } else {
        const bool red = button == GambleOn2Cards::BUTTON_RED;
        choose(red ? OPTIONS_RED : OPTIONS_BLACK, [this, red](const Value& reply) { onCardDrawn(reply, red); });
    }
}

void GambleOn2CardsButtonSelect::choose(int options, IBaseGame::ReplyHandler onReply) {
    // The buttons go off before the request, so that one step can't be sent two choices.
    game().setButtonsEnabled(false);
    game().host().GetBonusData(options, game().step++, this, std::move(onReply));
}

void GambleOn2CardsButtonSelect::onCollected(const Value& reply) {
    game().stopShuffling();
    accessor().stopShuffler(true);
    game().balance = reply.numberAt("balance", NOT_A_NUMBER);
    game().win = reply.numberAt("win", 0);
    game().exit();
}

void GambleOn2CardsButtonSelect::onCardDrawn(const Value& reply, bool choseRed) {
    game().balance = reply.numberAt("balance", NOT_A_NUMBER);
    game().cards = GambleOn2CardsCard::readList(reply["data"]["cards"]);
    if (game().cards.empty()) {
        game().host().ReportError("Empty card");
        return;
    }
    // The win is worked out here, not read from the reply: with a stake of 50 and red chosen, suit
    // 2 gives 100 and suit 3 gives 0.
    game().win = game().cards.front().isRed() == choseRed ? game().win * 2 : 0;
    next(GambleOn2CardsCardShow::ALIAS);
}

void GambleOn2CardsCardShow::start() {
    const bool won = game().win != 0;
    game().stopShuffling();
    accessor().stopShuffler(false);
    game().playTurn();
    accessor().setBigCard(game().cards.front());
    accessor().cptTextField().setVisible(won);
    if (won) {
        accessor().cptTextField().setText("YOU WIN: %s", game().win);
        game().playWin();
        game().host().RunInTime(this, CARD_SHOW_TIME, [this] { next(GambleOn2CardsButtonSelect::ALIAS); });
    } else {
        game().playLose();
        game().host().RunInTime(this, CARD_SHOW_TIME, [this] { game().exit(); });
    }
}

} // namespace solvenna::engine
