/*
 * Plays a berry-picking bonus across an intro, a main and an outro table. A press sends a request,
 * onReceiveData stores the answer and starts the berry's run, and showWinItem then either listens
 * for the next pick or leads through showAllElements to toFinishPopUp. These steps share
 * selectedItem_, allItems_ and finishL_, which must be set before showWinItem runs. Restore fills
 * the same state from the saved document and redraws the opened berries without the intro.
 */
#include "engine/games/bonus/pick/hextraly/HextralyBonus2.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/LevelReply.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

using hextraly::Berry;

namespace {

constexpr const char* AMOUNT_FIELD = "txt_in.txt_n";
/// The look of an amount that the player passed over.
const ColorTransform DIMMED{.redMultiplier = 0.5, .greenMultiplier = 0.5, .blueMultiplier = 0.5};

/// "ber_3" as {"ber", 3}.
std::pair<std::string, int> splitName(const std::string& name) {
    // A name without an underscore keeps its whole text and gets the number 0.
    const std::size_t cut = name.find('_');
    if (cut == std::string::npos)
        return {name, 0};
    return {name.substr(0, cut), Value(name.substr(cut + 1)).integer()};
}

} // namespace

std::string HextralyBonus2::clickSound() const {
    return shared().isWeb() ? "buttonClick" : "ButtonClick";
}

std::vector<std::string> HextralyBonus2::bonusSounds() const {
    // The click's name comes from the same function that the play calls use, so the listed name
    // and the played one agree.
    return {clickSound(), "bonusAmbient", "bonusIntro", "bonusOutro", "bonusLose"};
}

std::map<int, HextralyBonus2::Item> HextralyBonus2::itemsOf(const Value& result) {
    std::map<int, Item> items;
    for (const auto& [key, entry] : result.members()) {
        // Items sit among other fields of the result. The key "id7" is cut at its first "d" into
        // "i" and 7 and becomes item 7; "finish" has no "d" and is skipped, as is an entry without
        // a value.
        const std::size_t cut = key.find('d');
        if (cut == std::string::npos || key.substr(0, cut) != "i" || !entry["value"].exists())
            continue;
        items[Value(key.substr(cut + 1)).integer()] = {.value = entry.numberAt("value", 0),
                                                       .selected = entry["selected"].integerOr(0) == 1};
    }
    return items;
}

Clip& HextralyBonus2::amountOf(int number) const {
    return container_->child<Clip>(concat("txt_", number));
}

BitmapTextField& HextralyBonus2::amountText(int number) {
    return bitmapText(amountOf(number), AMOUNT_FIELD);
}

// Gives null for a number that has no berry on the board, which the callers test for.
Berry* HextralyBonus2::berry(int number) const {
    for (const Ref<Berry>& each : berries_)
        if (each->getNum() == number)
            return each.get();
    return nullptr;
}

void HextralyBonus2::initChilds() {
    showScene();
    introTable_ = scene().child<Container>("introTable");
    mainTable_ = scene().child<Container>("mainTable");
    outroTable_ = scene().child<Container>("outroTable");
    container_ = mainTable_->child<Container>("button_container");
    for (Container* table : {introTable_.get(), mainTable_.get(), outroTable_.get()})
        table->setVisible(false);
    // The container holds both the "ber" clips and the "txt" amounts. The amounts lose their
    // input, so that they do not take presses, and a "ber" child that is not a clip is passed
    // over.
    for (const Ref<DisplayObject>& child : container_->children()) {
        const auto [kind, number] = splitName(child->name());
        if (kind == "txt")
            child->setInputEnabled(false);
        else if (auto* clip = dynamic_cast<Clip*>(child.get()); kind == "ber" && clip != nullptr)
            berries_.emplace_back(addPart<Berry>(*clip, number));
    }
}

void HextralyBonus2::onInit() {
    initChilds();
    showPopUpTable();
}

void HextralyBonus2::slideIn(Container& table, Callback then) {
    // The table must stand at its resting place when this is called, as that is where the slide
    // ends. A table at 200 starts at -300 and comes down to 200.
    const double place = table.y();
    table.setY(place - POPUP_H_OFFSET);
    table.setAlpha(0);
    table.setVisible(true);
    tween(this, table, TIME_POPUP).y(place).alpha(1).then([then = std::move(then)] {
        if (then)
            then();
    });
}

void HextralyBonus2::showPopUpTable() {
    host().SoundSetGroupVolume(CSoundsList::GROUP_BG, BACKGROUND_VOLUME);
    playMusic("bonusIntro");
    // The button gets its listener only when the slide has ended, so a press during the slide does
    // nothing.
    slideIn(*introTable_,
            [this] { introTable_->child<DisplayObject>("butStart").onClick(this, [this] { showMainBonus(); }); });
}

void HextralyBonus2::showMainBonus() {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, clickSound());
    stopMusic();
    playMusic("bonusAmbient", true);
    auto& start = introTable_->child<DisplayObject>("butStart");
    start.off(this);
    start.setVisible(false);
    const double place = introTable_->y();
    tween(this, *introTable_, TIME_POPUP).y(place - POPUP_H_OFFSET).alpha(0).then([this, place] {
        introTable_->setVisible(false);
        // The table is put back at its resting height once it is hidden, because slideIn reads
        // that height as its goal.
        introTable_->setY(place);
        mainTable_->setAlpha(0);
        mainTable_->setVisible(true);
        tween(this, *mainTable_, TIME_POPUP).alpha(1).then([this] { addListeners(); });
    });
}

void HextralyBonus2::addListeners() {
    container_->setChildrenPointerEnabled(true);
    container_->setPointerEnabled(true);
    setInputEnabled(true);
    for (const Ref<Berry>& each : berries_) {
        Clip& clip = each->clip();
        // This method runs again after each pick that does not end the game. Dropping the old
        // listeners first keeps one press from being handled twice.
        clip.off(this);
        clip.onPress(this, [this, &berry = *each] { mouseClick(berry); });
        if (shared().isWeb()) {
            clip.onRollOver(this, [&berry = *each] { berry.onOver(); });
            clip.onRollOut(this, [&berry = *each] { berry.onOut(); });
        }
        each->setActive();
    }
}

void HextralyBonus2::removeList() {
    for (const Ref<Berry>& each : berries_) {
        each->clip().off(this);
        each->clip().setHandCursor(false);
    }
}

void HextralyBonus2::mouseClick(Berry& picked) {
    // Presses are ignored once the game has finished and while an answer is still awaited.
    if (finishL_ == 1 || isWaiting())
        return;
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, clickSound());
    // Set before the request, because the handler of the answer finds the berry and its item by
    // this number.
    selectedItem_ = picked.getNum();
    requestPick(selectedItem_, [this](const Value& answer) { onReceiveData(answer); });
    picked.setDisabled();
}

void HextralyBonus2::onReceiveData(const Value& answer) {
    curBalance_ = answer.numberAt("balance", NOT_A_NUMBER);
    allWin_ = answer.numberAt("win", 0);
    const Value result = answer["data"]["level"]["result"];
    finishL_ = result["finish"].integer();
    allItems_ = itemsOf(result);
    // The board takes no presses while the berry opens; addListeners turns its pointer input on
    // again for the next pick.
    container_->setInputEnabled(false);
    Berry* picked = berry(selectedItem_);
    const auto item = allItems_.find(selectedItem_);
    // A pick that the answer does not list counts as a loss and gets the losing run.
    const double value = item != allItems_.end() ? item->second.value : LOSING_VALUE;
    // With no berry to animate, the game goes on at once instead of waiting for a run that would
    // never end.
    if (picked == nullptr)
        return showWinItem(false);
    if (value != LOSING_VALUE)
        picked->setGood([this] { showWinItem(false); });
    else
        picked->setBad([this] { showWinItem(false); });
}

// Shows the amount of selectedItem_ and, in play, decides what comes next. When restoring it only
// starts the count and returns, so that Restore can call it for one berry after another without
// starting the finale.
void HextralyBonus2::showWinItem(bool restoring) {
    const auto item = allItems_.find(selectedItem_);
    if (item != allItems_.end() && item->second.selected) {
        BitmapTextField& text = amountText(selectedItem_);
        text.textField().setInputEnabled(false);
        const double value = item->second.value;
        auto& count = addPart<NumberAnimation>(text, TIME_AMOUNT_COUNT);
        if (restoring) {
            count.setValue(0, value);
        } else if (value != LOSING_VALUE) {
            Clip& amount = amountOf(selectedItem_);
            const double place = amount.y();
            amount.setAlpha(0);
            // An amount that rests at 100 starts at 60 and drops back in 0.3 s, while its count
            // goes on for 1 s.
            amount.setY(place - AMOUNT_DROP);
            tween(this, amount, TIME_AMOUNT_DROP).y(place).alpha(1);
            count.setValue(0, value);
        }
    }
    if (restoring)
        return;
    // Any value but 1 means that more picks follow.
    if (finishL_ != 1)
        return addListeners();
    removeList();
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "bonusLose");
    delayedCall(this, DELAY_SHOW_OTHERS, [this] { showAllElements(); });
}

void HextralyBonus2::showAllElements() {
    for (const auto& [number, item] : allItems_) {
        // Selected items already show their result. The amount clip is looked up with find first,
        // because amountText and amountOf below expect it to exist.
        if (item.selected || container_->find<Clip>(concat("txt_", number)) == nullptr)
            continue;
        BitmapTextField& text = amountText(number);
        Berry* passed = berry(number);
        if (item.value != LOSING_VALUE) {
            amountOf(number).setColorTransform(DIMMED);
            text.setText(MoneyFormatter::getFull(item.value));
            if (passed != nullptr)
                passed->setGoodUnchoosen();
        } else if (passed != nullptr) {
            passed->setBadUnchoosen();
        }
        // Raised last, so that the amount is drawn above the berry that stays on the board.
        container_->bringToFront(amountOf(number));
    }
    delayedCall(this, DELAY_SHOW_RESULT, [this] { toFinishPopUp(); });
}

void HextralyBonus2::toFinishPopUp() {
    stopMusic();
    playMusic("bonusOutro");
    BitmapTextField& total = bitmapText(*outroTable_, concat("txt_.", AMOUNT_FIELD));
    total.setText(host().currency() + "0");
    addPart<NumberAnimation>(total, TIME_WIN_TICKING, host().currency()).setValue(0, allWin_);
    slideIn(*outroTable_);
    setInputEnabled(true);
    scene().setInputEnabled(true);
    auto& collect = outroTable_->child<DisplayObject>("btnCollect");
    collect.onPress(this, [this, &collect] {
        // The listener goes before the win is submitted, so a second press cannot submit it again.
        collect.off(this);
        host().SubmitWinScoreEndExit(curBalance_, allWin_, 0s);
    });
}

void HextralyBonus2::Restore(const Value& document) {
    stopMusic();
    playMusic("bonusAmbient", true);
    // nextStep adds one to step, so a saved version of 4 leads on to 5.
    step = document["bonus"]["version"].integer();
    const Value result = document["bonus"]["restore"]["data"]["level"]["result"];
    finishL_ = result["finish"].integer();
    initChilds();
    mainTable_->setVisible(true);
    allItems_ = itemsOf(result);
    // The listeners go on all berries first. The loop then hides or disables the opened ones,
    // which would be undone in part if the order were reversed.
    addListeners();
    for (const auto& [number, item] : allItems_) {
        Berry* opened = berry(number);
        // A losing berry stays on its losing face with no amount, as it does in play.
        if (item.value == LOSING_VALUE) {
            if (opened != nullptr) {
                opened->showBad();
                opened->setDisabled();
            }
            continue;
        }
        if (opened != nullptr)
            opened->hide();
        // showWinItem works on selectedItem_, so the loop sets it for each winning item in turn;
        // the next press overwrites it.
        selectedItem_ = number;
        showWinItem(true);
    }
    if (finishL_ == 0)
        return;
    // A bonus that was over when it was left pays what the saved board says.
    const LevelReply saved = LevelReply::restoredFrom(document);
    allWin_ = saved.win;
    curBalance_ = saved.balanceOrAccount();
    // The board is over, so the listeners added above are taken off before the result table
    // appears.
    removeList();
    toFinishPopUp();
}

} // namespace solvenna::engine
