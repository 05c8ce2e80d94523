/*
 * Plays the plate game on LevelPickGame, either from the intro or from a saved board. Both ways go
 * through setUp, then buildField, then allowPicks, since each step uses what the one before has
 * made. After that every click runs sendRequest, onAnswer and the plate's reveal, whose callback
 * adds the value and proceeds to the next pick or to finish.
 */
#include "engine/games/bonus/pick/crandolph/CrandolphBonus.h"

#include "engine/slot/bonus/NumberAnimation.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view_controller/CHeader.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

namespace {

constexpr int COUNT_PLATES = 6;
constexpr Seconds TIME_FADE_POPUP = 2s;

// Compares the first field with the third: "5;1;3" gives 0 and "2;1;3" gives 1. The resize fills
// missing fields with 0, so a short text can still be indexed.
int optionFor(const Value& featureData) {
    std::vector<int> fields = splitInts(featureData.text(), ";");
    fields.resize(3);
    return fields[0] >= fields[2] ? 0 : 1;
}

} // namespace

void CrandolphBonus::onInit() {
    serverInterface().SetRestoredFeatureData();
    Clip& intro = setUp(optionFor(serverInterface().GetFeatureData()));
    const Callback build = [this, &intro] { buildField(intro); };
    playIntro(intro, {}, build, [this] { allowPicks(); });
    playIntroThenBackground();
}

void CrandolphBonus::Restore(const Value& document) {
    resume(document);
    Clip& intro = setUp(level().result["typeBonus"].integer() == 2 ? 1 : 0);
    skipIntro(intro);
    buildField(intro);
    allowPicks();
    // `resume` has already put the saved sum into total_, so these plates open without a callback
    // and add nothing. Each one still uses up a pick: two open plates leave the count at 1.
    for (const LevelItem& item : onBoard(level().items)) {
        target(item.number).setCaption(item.value, false, nullptr);
        usePick();
    }
    showTotal(NumberAnimation::TruncToString2(total_, true));
    playBackground();
}

/// Gives the intro, which holds the field.
Clip& CrandolphBonus::setUp(int option) {
    host().sendMessageExclude(CHeader::HIDE);
    // Must be set before buildField, because a Plate reads the option in its constructor to build
    // its states.
    board_.option = option;
    board_.playSound = {this, [this](std::string_view name) { playEffect(name); }};
    return showScene().child<Clip>("mcIntro");
}

void CrandolphBonus::buildField(const Clip& intro) {
    field_ = intro.child<Container>("mcContainer");
    outro_ = addPart<BonusOutro>(*this, field_->child<Container>("mcOutro"), OutroStyle{.fadeTime = TIME_FADE_POPUP});
    outro_->onCollect = {this, [this] {
                             host().sendMessageExclude(CHeader::SHOW);
                             outro_->submitWin();
                         }};
    // The clips mcPlate0 to mcPlate5 become targets 1 to 6, the numbers that requests and answers
    // use.
    addTargets(*field_, "mcPlate", 0, COUNT_PLATES, board_);
    showTotal("0");
    bitmapText(*field_, "txtPicks").setText(std::to_string(picksLeft_));
}

void CrandolphBonus::sendRequest(int number) {
    // Counts at the click, not at the answer.
    usePick();
    LevelPickGame::sendRequest(number);
}

void CrandolphBonus::usePick() {
    bitmapText(*field_, "txtPicks").setText(std::to_string(--picksLeft_));
}

void CrandolphBonus::onAnswer(const LevelItem* picked) {
    // With no plate to open no callback would come, so the game goes on at once; otherwise input
    // would stay locked.
    if (picked == nullptr)
        return proceed();
    // Input stays locked until the plate's callback. Only a value above 0 changes the total; a
    // negative one is a loss.
    target(picked->number).setCaption(picked->value, false, [this, value = picked->value] {
        if (value > 0) {
            total_ += value;
            showTotal(MoneyFormatter::getFull(total_));
        }
        proceed();
    });
    playEffect("select");
}

void CrandolphBonus::showTotal(const std::string& amount) {
    bitmapText(*field_, "txtWin").setText(host().currency() + amount);
}

void CrandolphBonus::finish() {
    // Plates play their sounds through this shared callback, so clearing it keeps the remaining
    // reveals quiet.
    board_.playSound = {};
    // Copies the finished text, which already includes the currency.
    bitmapText(outro_->popup(), "txtWin").setText(bitmapText(*field_, "txtWin").text());
    revealUnpickedThen([](crandolph::Plate& plate, const LevelItem& item,
                          const Callback& then) { plate.setCaption(item.value, true, then); },
                       [this] { outro_->show(); });
}

} // namespace solvenna::engine
