/*
 * Runs the pick game as a chain of callbacks around server requests. The first reply builds the
 * board during the intro; after that a click sends a request, the reply opens the target, the icon
 * flies, and the counter is rewritten from reply_. Then either input comes back, or the remaining
 * targets open and the pop-up follows. Input goes off with a request and comes back at the end of
 * the chain, so selected_ and reply_ serve one pick at a time. Restore builds the same board from
 * saved data and sends no opening request.
 */
#include "engine/games/bonus/single/dasterfolk/bonus3/DasterfolkBonus3.h"

#include "engine/Tweens.h"
#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/BonusOutro.h"
#include "engine/games/blocks/FlightPath.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

using namespace dasterfolk::bonus3;

namespace {

constexpr int OPENING_OPTIONS = 1;
constexpr std::string_view ITEM_PREFIX = "id";

/// The target of an item key, from 0; -1 for a key that names none.
int targetIndexOf(const std::string& key) {
    if (!key.starts_with(ITEM_PREFIX))
        return -1;
    // Keys count from 1 and targets from 0, so "id3" gives 2.
    return Value(key.substr(ITEM_PREFIX.size())).integer() - 1;
}

} // namespace

// Indexed by WinType::id: picks, coins, multiplier. The jackpot has id 3 and no entry, so flyIcon
// must return before it looks here.
const std::array<Point, 3> DasterfolkBonus3::TARGET_COORDINATES{Point{1104, 610}, Point{1101, 322}, Point{1104, 470}};

// The header only forward-declares BonusOutro and SimpleWinText, so the Refs to them are destroyed
// here, where the full types are known.
DasterfolkBonus3::~DasterfolkBonus3() = default;

std::vector<std::string> DasterfolkBonus3::bonusSounds() const {
    return {"bonus_intro",   "bonus_outro", "bonus_bg",   "bonus_cow",  "bonus_pig",  "bonus_sheep",
            "bonus_pumpkin", "bonus_over",  "bonus_fly1", "bonus_fly2", "bonus_fly3", "bonus_popup"};
}

double DasterfolkBonus3::valueOf(const Value& entry, const WinType& type) const {
    const double value = entry.numberAt("value", 0);
    // On 20 lines a coin entry of 5 becomes 100, while an entry of 2 picks stays 2.
    return countsPerLine(type) ? value * lines_ : value;
}

std::string DasterfolkBonus3::coinsText(const Value& data) const {
    const int level = data["coinsMultiplierLevel"].integer();
    // The multiplier level is divided out of the server's count: 60 coins at level 3 on 20 lines
    // give 60 / 3 * 20 = 400. Level 0 counts as 1, which avoids a division by zero, and the cast
    // to double keeps fractions.
    const double coins = static_cast<double>(data["coins"].integer()) / (level != 0 ? level : 1) * lines_;
    return MoneyFormatter::getPlain(coins);
}

void DasterfolkBonus3::update() {
    if (totalWin_)
        totalWin_->Update();
}

void DasterfolkBonus3::onInit() {
    outro_ = addPart<BonusOutro>(*this, scene().child<Container>("mcPopup"), OutroStyle{.sound = ""});
    showScene();
    scene().gotoAndStop("intro");
    sendRequest(OPENING_OPTIONS);
}

void DasterfolkBonus3::sendRequest(int options) {
    // Input goes off before the request leaves, so that a second click cannot change selected_
    // while the reply is awaited.
    scene().setInputEnabled(false);
    host().GetBonusData(options, step, this, [this](const Value& reply) {
        // The opening request sends the same option as a pick of the first target. What tells the
        // replies apart is the board, which does not exist until the opening reply has been
        // handled.
        const bool opening = !board_;
        // Stored before the dispatch, because the animations end later and their callbacks read
        // reply_, not the argument.
        reply_ = reply;
        ++step;
        opening ? onOpeningReply(reply) : gotResponse(reply);
    });
}

void DasterfolkBonus3::onOpeningReply(const Value& reply) {
    playMusicThenLoop("bonus_intro", "bonus_bg");
    // The reply is captured by copy, since the callback that builds the board can run after this
    // method has returned.
    playIntro(
        scene(), {"intro", "init", "stop"}, [this, reply] { makeBoard(reply); },
        [this] { scene().setInputEnabled(true); });
}

void DasterfolkBonus3::makeBoard(const Value& reply) {
    board_ = scene().child<Clip>("mcContainer");
    // At least one line, or the per-line prizes would all be multiplied to 0.
    lines_ = std::max(serverInterface().GetLinesCount(), 1);
    // The art decides the number of targets: mcTarget0, mcTarget1 and so on, up to the first
    // missing name. A target's place in targets_ is therefore its index in the art.
    for (int index = 0; Clip* clip = board_->find<Clip>(concat("mcTarget", index)); ++index) {
        auto& target = addPart<Target>(*clip, index);
        target.addListeners([this](int picked) { pick(picked); });
        targets_.emplace_back(target);
    }
    // Listening on the board in the capture phase lets one listener serve all the targets below
    // it.
    board_->on(
        FrameTweenTarget::EVENT_OVER, this, [this] { playEffect("bonus_over"); }, EventPhase::Capture);
    // Characters are stored in the order of the kinds, so characters_[type.id] is the one that
    // counts that kind. Stopping at the first gap keeps this true.
    for (int index = 0; index < MAX_CHARACTERS; ++index) {
        Clip* character = board_->find<Clip>(concat("mcCharacter", index));
        if (character == nullptr)
            break;
        characters_.emplace_back(addPart<CharacterAnimation>(getType(index), *character,
                                                             board_->child<Clip>(concat("mcCharacterCaption", index))));
    }
    const Value data = reply["data"];
    const auto set = [this](const WinType& type, const std::string& text, bool animated) {
        // Art with fewer characters has no counter for the later kinds, and their value is then
        // dropped.
        if (type.id < countOf(characters_))
            characters_[type.id]->setValue(text, animated, animated);
    };
    set(TYPE_PICKS, concat(data["countStep"].integer()), false);
    set(TYPE_MULTIPLIER, concat("x", data["coinsMultiplierLevel"].integer()), false);
    set(TYPE_COINS, coinsText(data), false);
    // Added after the board's own children, so the flying icons are drawn above the targets and
    // characters.
    flightLayer_ = make<Container>();
    board_->addChild(flightLayer_);
}

void DasterfolkBonus3::pick(int index) {
    selected_ = index;
    // Options count from 1, as the item keys do: target 2 sends 3 and is answered under "id3".
    sendRequest(index + 1);
    // While the reply is awaited, reply_ is still the previous one, so its count less one shows
    // this pick as spent: 5 becomes 4. The count from the new reply is written later, and only if
    // the prize is more picks.
    if (TYPE_PICKS.id < countOf(characters_))
        characters_[TYPE_PICKS.id]->setValue(concat(reply_["data"]["countStep"].integer() - 1));
}

void DasterfolkBonus3::gotResponse(const Value& reply) {
    const Value entry = reply["data"]["items"][concat(ITEM_PREFIX, selected_ + 1)];
    const WinType* type = entry.exists() ? getTypeByIdxInResponse(entry["type"].integer()) : nullptr;
    if (type == nullptr || selected_ >= countOf(targets_)) {
        logLine(concat("The reply shows nothing for the picked target ", selected_ + 1));
        // Goes on without a prize: no counter changes, but the finish check still runs. Returning
        // without this call would leave input off for good.
        return onFlyComplete(nullptr, {});
    }
    // The icon leaves once the target has finished opening. The captured type points to one of the
    // namespace constants, so it outlives the animation.
    targets_[selected_]->showResult(
        valueOf(entry, *type), *type, [this, type] { flyIcon(*type); }, false);
    playEffect(type->flySound);
}

void DasterfolkBonus3::flyIcon(const WinType& type) {
    // The jackpot skips the flight, and its win is counted at once.
    if (type.id == TYPE_JACKPOT.id)
        return onFlyComplete(&type, {});
    const Ref<Clip> icon = host().getRes("mcFlyingVegetable");
    if (!icon) {
        logLine("not waiting for the missing flight mcFlyingVegetable");
        return onFlyComplete(&type, {});
    }
    if (auto* vegetable = icon->find<Clip>("mcVegetable"); vegetable != nullptr && vegetable->hasLabel(type.typeLabel))
        vegetable->gotoAndStop(type.typeLabel);
    icon->gotoAndStop(1);
    flightLayer_->addChild(icon);
    // The flight lasts as many frames as the icon clip has, from the target's position to the
    // place of the kind. The callback holds the icon so that onFlyComplete can take it off the
    // layer.
    FlightPath(targets_[selected_]->mcPoint(), at(TARGET_COORDINATES, type.id, "the flights"))
        .fly(this, *icon, Frames{static_cast<double>(icon->totalFrames())},
             [this, &type, icon] { onFlyComplete(&type, icon); }, {.ease = Ease::QuadOut});
}

// Both arguments may be null: no type when the reply named no usable prize, no icon when nothing
// flew.
void DasterfolkBonus3::onFlyComplete(const WinType* type, const Ref<Clip>& icon) {
    if (icon)
        icon->removeFromParent();
    const Value data = reply_["data"];
    if (type != nullptr) {
        playEffect(type->winSound);
        const auto set = [this](const WinType& counted, const std::string& text) {
            if (counted.id < countOf(characters_))
                characters_[counted.id]->setValue(text, true, true);
        };
        // The last branch takes coins and the jackpot alike, as both end up in the coin counter.
        if (type->id == TYPE_MULTIPLIER.id)
            set(TYPE_MULTIPLIER, concat("x", data["coinsMultiplierLevel"].integer()));
        else if (type->id == TYPE_PICKS.id)
            set(TYPE_PICKS, concat(data["countStep"].integer()));
        else
            set(TYPE_COINS, coinsText(data));
    }
    // showOther reaches proceed by itself, so calling both would schedule the pop-up twice.
    if (data["finishBonus"].integer() == 1)
        return showOther();
    proceed();
}

void DasterfolkBonus3::showOther() {
    // Only the first target shown carries the game on.
    bool carried = false;
    for (const auto& [key, entry] : reply_["data"]["items"].members()) {
        // An entry that does not say that it was not picked is passed over.
        if (!key.starts_with(ITEM_PREFIX) || entry["selected"].number() != 0)
            continue;
        const int index = targetIndexOf(key);
        const WinType* type = getTypeByIdxInResponse(entry["type"].integer());
        if (index < 0 || index >= countOf(targets_) || type == nullptr) {
            logLine(concat("id \"", index, "\" from response is wrong"));
            continue;
        }
        // std::exchange returns the old flag: the first target shown sees false and gets proceed,
        // later ones see true and get an empty callback. Entries skipped above never touch the
        // flag, so a bad first entry does not use up the callback.
        targets_[index]->showResult(valueOf(entry, *type), *type,
                                    std::exchange(carried, true) ? Callback() : Callback([this] { proceed(); }), true);
    }
    // With nothing to reveal, nothing would carry the game on.
    if (!carried)
        proceed();
}

void DasterfolkBonus3::proceed() {
    const Value data = reply_["data"];
    // An unfinished bonus just waits for the next pick.
    if (data["finishBonus"].integer() != 1)
        return scene().setInputEnabled(true);
    win = data.numberAt("currentWin", 0);
    // A reply without a balance gives NOT_A_NUMBER, which can be told from a real 0.
    balance = reply_.numberAt("balance", NOT_A_NUMBER);
    delayedCall(this, DELAY_SHOW_POPUP, [this] { showPopup(); });
}

void DasterfolkBonus3::showPopup() {
    stopMusic();
    playMusic("bonus_popup");
    Container& popup = outro_->popup();
    const Value data = reply_["data"];
    // The pop-up's fields are optional, so each is looked up before it is written.
    const auto write = [&](std::string_view field, std::string text) {
        if (popup.find<TextField>(field) != nullptr)
            bitmapText(popup, field).setText(std::move(text));
    };
    write("txtBet", MoneyFormatter::getShort(serverInterface().GetCurrentBet()));
    write("txtCoins", coinsText(data));
    write("txtMultiplier", concat(data["coinsMultiplierLevel"].integer()));
    if (popup.find<TextField>("txtTotalWin") != nullptr) {
        totalWin_ = addPart<SimpleWinText>(bitmapText(popup, "txtTotalWin"), IWinText::FULL_TYPE);
        totalWin_->update(win);
    }
    outro_->show();
}

void DasterfolkBonus3::Restore(const Value& document) {
    const Value restored = document["bonus"]["restore"];
    // Needed before the first pick, which computes the picks left from reply_.
    reply_ = restored;
    outro_ = addPart<BonusOutro>(*this, scene().child<Container>("mcPopup"), OutroStyle{.sound = ""});
    showScene();
    scene().gotoAndStop(scene().totalFrames());
    // Continues the server's count of steps, so that the next request carries the right number.
    step = serverInterface().lastStep;
    makeBoard(restored);
    for (const auto& [key, entry] : restored["data"]["items"].members()) {
        const int index = targetIndexOf(key);
        const WinType* type = getTypeByIdxInResponse(entry["type"].integer());
        if (index < 0 || index >= countOf(targets_) || type == nullptr)
            continue;
        // No callback is passed, since a restored target stands open without an animation and must
        // not carry the game on.
        targets_[index]->showResult(valueOf(entry, *type), *type, {}, false, true);
    }
    playMusic("bonus_bg", true);
}

} // namespace solvenna::engine
