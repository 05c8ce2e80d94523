/*
 * Carries one roll from the click on the die to the prize in the status bar. The click sends a
 * request; its reply throws the die, and from there the end callback of one animation starts the
 * next: the walk, the star's own animation, the prize's flight and the update of its field, until
 * finish() closes the chain. The later steps read lastReply() and mapPosition_ again, so neither
 * may change while the chain runs. init() must come before a reply or restore(), since both use
 * the parts it builds.
 */
#include "engine/games/bonus/staged/wistrane/bonus2/WistraneBoard.h"

#include "engine/games/blocks/FlightPath.h"
#include "engine/games/bonus/staged/wistrane/bonus2/WistraneSounds.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine::wistrane2 {
namespace {

constexpr std::string_view MC_CONTAINER = "mcContainer";
constexpr std::string_view MC_STAR = "mcStar";
constexpr std::string_view MC_DICE = "mcDice";
constexpr std::string_view MC_STATIC = "mcStatic";
constexpr std::string_view MC_IN = "mcIn";
constexpr std::string_view MC_OUT = "mcOut";
constexpr std::string_view MC_CAPTION = "mcCaption";
constexpr std::string_view MC_BOOM = "mcBoom";
constexpr std::string_view TXT_VALUE = "txtValue";
constexpr std::string_view LABEL_STAR = "star";
constexpr std::string_view ITEM_PREFIX = "id";
constexpr int FACES = 6;
constexpr std::string_view INITIALIZATION_ERROR = "initialization error";

/// Where each slot's prize lands, in board coordinates.
constexpr std::array<Point, 4> TARGET_COORDINATES{{{74, 458}, {228, 452}, {431, 452}, {634, 452}}};

} // namespace

// The server's numbers don't follow the slots: 3 gives TYPE_PICKS, whose slot is 0, and 1 gives
// TYPE_COINS, whose slot is 3. A number outside 1 to 4 gives nullopt.
std::optional<WinType> WinTypesEnum::getTypeByIdxInResponse(int serverType) {
    for (const WinType& type : ALL)
        if (type.serverType == serverType)
            return type;
    return std::nullopt;
}

Clip& Dice::dieOf(Clip& board) {
    auto* die = board.find<Clip>(MC_DICE);
    if (die == nullptr)
        throw Error(std::string(INITIALIZATION_ERROR));
    return *die;
}

Dice::Dice(Clip& board) : FrameTweenTarget(dieOf(board), 0, {.up = "up", .over = "over"}, "mcHitarea") {}

void Dice::init(PickHandler onClick) {
    onClick_ = std::move(onClick);
    // The opening face is random, 1 to 6, and stands for no roll of the server's; restore() puts
    // the recorded one in its place.
    setCurrentFace(runtime().random().below(FACES) + 1);
    enable();
    clip().gotoAndStop("up");
}

void Dice::setCurrentFace(int face) {
    face_ = face;
    clip().child<Clip>(MC_STATIC).gotoAndStop(face);
}

void Dice::enable() {
    addListeners(onClick_);
}

// If enter(WIN) refuses, nothing is thrown and onThrown doesn't run, so the chain behind it stops
// here. Otherwise face_ keeps the old face until the throw is over, as showFaces() needs both
// faces on the way.
void Dice::showWin(int face, Callback onThrown) {
    if (!enter(WIN))
        return;
    nextFace_ = face;
    tweenFrameTo(
        clip().totalFrames(), Ease::Linear,
        [this, onThrown = std::move(onThrown)] {
            enter("");
            clip().gotoAndStop("up");
            setCurrentFace(nextFace_);
            onThrown();
        },
        [this] { showFaces(); });
}

// Acts only on the two labelled frames of the throw. At set_in the turning parts get the old and
// the new face; at set_out the static die already takes the new one.
void Dice::showFaces() {
    const std::string& label = clip().currentFrameLabel();
    if (label == "set_in") {
        clip().child<Clip>(MC_IN).gotoAndStop(face_);
        clip().child<Clip>(MC_OUT).gotoAndStop(nextFace_);
    } else if (label == "set_out") {
        clip().child<Clip>(MC_STATIC).gotoAndStop(nextFace_);
    }
}

Star::Star(Clip& clip, int number) : clip_(clip), number_(number) {
    clip.gotoAndStop(1);
}

void Star::showAnimation(Callback onEnd) {
    clip_->playOnce(this, std::move(onEnd));
}

StatusBar::StatusBar(Clip* board) {
    if (board == nullptr)
        throw Error(std::string(INITIALIZATION_ERROR));
    // The place in captions_ is the slot, so the clips numbered from 0 must follow the ids in
    // WinTypesEnum: 0 picks, 1 spins, 2 multiplier, 3 coins.
    for (Clip* caption : board->numbered<Clip>(MC_CAPTION, 0))
        captions_.push_back(make<BitmapTextField>(caption->child<TextField>(TXT_VALUE)));
    for (Clip* boom : board->numbered<Clip>(MC_BOOM, 0)) {
        boom->setInputEnabled(false);
        boom->gotoAndStop(1);
        booms_.emplace_back(*boom);
    }
}

void StatusBar::setValue(int slot, const std::string& text, bool boom) {
    if (slot < 0 || slot >= static_cast<int>(captions_.size()))
        return;
    captions_[slot]->setText(text);
    if (boom && slot < static_cast<int>(booms_.size())) {
        Clip& clip = *booms_[slot];
        clip.playOnce(this, [&clip] { clip.gotoAndStop(1); });
    }
}

BonusContainer::BonusContainer(Clip& scene, const Value& reply, std::function<Ref<Clip>(std::string_view)> getRes)
    : engine::BaseContainer(scene), board_(scene.child<Clip>(MC_CONTAINER)), getRes_(std::move(getRes)) {
    // The reply is stored before init(), where fillStatusBar() reads it.
    setLastReply(reply);
}

void BonusContainer::init() {
    // The clips count from 1 and the vector from 0: star 7 is stars_[6], which starAt() and
    // restore() allow for.
    const auto clips = board_->numbered<Clip>(MC_STAR, 1);
    for (int index = 0; index < static_cast<int>(clips.size()); ++index) {
        stars_.push_back(make<Star>(*clips[index], index + 1));
        stars_.back()->scope().nestIn(*this);
    }
    dice_ = make<Dice>(*board_);
    dice_->scope().nestIn(*this);
    dice_->init([this](int) { roll(); });
    board_->on(FrameTweenTarget::EVENT_OVER, this, [this] { play(SoundsVO::SOUND_DICE_OVER); });
    statusBar_ = make<StatusBar>(board_.get());
    statusBar_->scope().nestIn(*this);
    fillStatusBar();
    // The flights under way leave the board with the part.
    animations_ = placeNew<Container>(this, *board_);
    mapPosition_ = 1;
    board_->gotoAndStop(concat(LABEL_STAR, 0));
}

void BonusContainer::fillStatusBar() {
    const Value data = lastReply()["data"];
    statusBar_->setValue(WinTypesEnum::TYPE_PICKS.id, data["countStep"].text(), false);
    statusBar_->setValue(WinTypesEnum::TYPE_SPINS.id, data["spins"].text(), false);
    statusBar_->setValue(WinTypesEnum::TYPE_MULTIPLIER.id, concat("x", data["spinsMultiplier"].text()), false);
    statusBar_->setValue(WinTypesEnum::TYPE_COINS.id, data["coins"].text(), false);
}

void BonusContainer::roll() {
    sendRequest(0);
    // The roll is taken off the count at once: a countStep of 5 shows 4. After that the field
    // changes again only with the next roll or a picks prize.
    statusBar_->setValue(WinTypesEnum::TYPE_PICKS.id, std::to_string(lastReply()["data"]["countStep"].integer() - 1),
                         false);
}

void BonusContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    const Value data = reply["data"];
    mapPosition_ = data["mapPosition"].integer();
    diceValue_ = data["dice"].integer();
    dice_->showWin(diceValue_, [this] { walk(); });
    play(SoundsVO::SOUND_DICE_ROLL);
}

void BonusContainer::walk() {
    const std::string goal = concat(LABEL_STAR, std::min(mapPosition_, MAX_COUNT_OF_START));
    board_->playTo(goal, this, [this] { onStepsOnMapEnd(); });
    // The sound plays when the board enters a labelled frame; last keeps it from sounding again
    // while the board stays on that frame.
    stepSounds_ = onFrameStart(this, [this, last = 0]() mutable {
        if (board_->currentFrame() != last && !board_->currentFrameLabel().empty())
            play(SoundsVO::SOUND_STEP);
        last = board_->currentFrame();
    });
}

Star* BonusContainer::starAt(int position) const {
    const int number = std::min(position, MAX_COUNT_OF_START);
    return number >= 1 && number <= static_cast<int>(stars_.size()) ? stars_[number - 1].get() : nullptr;
}

void BonusContainer::onStepsOnMapEnd() {
    stepSounds_.cancel();
    // The key uses the position as the server gave it, while starAt() caps it: 23 reads id23 but
    // animates star 20.
    const Value item = lastReply()["data"]["items"][concat(ITEM_PREFIX, mapPosition_)];
    const std::optional<WinType> type = WinTypesEnum::getTypeByIdxInResponse(item["type"].integer());
    Star* star = starAt(mapPosition_);
    if (!type || star == nullptr) {
        logLine(concat("The bonus answer gives no prize of a known kind for star ", mapPosition_));
        return finish();
    }
    board_->addChild(star->mc());
    // The type is copied into the callback, as the local optional is gone when the animation ends;
    // the star lives on in stars_.
    star->showAnimation([this, type = *type, star] { onStarAnimationEnd(type, *star); });
    play(SoundsVO::SOUND_STAR);
    if (mapPosition_ >= MAX_COUNT_OF_START)
        play(SoundsVO::SOUND_LAST_WIN);
}

void BonusContainer::onStarAnimationEnd(const WinType& type, Star& star) {
    star.mc().setVisible(false);
    Ref<Clip> flying = getRes_(type.flyingClip);
    // Without its art the prize lands at once.
    if (!flying) {
        logLine(concat("The bonus has no clip ", type.flyingClip));
        return onFlyComplete(type, flying);
    }
    flying->gotoAndStop(1);
    animations_->addChild(*flying);
    // The id serves as index into the landing points as well as slot. The flight lasts as many
    // frames as the clip has: 24 frames for a clip of 24.
    FlightPath(star.mc().position(), TARGET_COORDINATES.at(type.id))
        .fly(this, *flying, Frames{static_cast<double>(flying->totalFrames())},
             [this, type, flying] { onFlyComplete(type, flying); }, {.ease = Ease::QuadOut});
}

void BonusContainer::onFlyComplete(const WinType& type, const Ref<Clip>& flying) {
    if (flying)
        flying->removeFromParent();
    const Value data = lastReply()["data"];
    std::string text;
    // The field gets the reply's own figure, not the value of the star's item. Coins are the
    // remaining case and show currentWin as full money text, or 0 when it is missing.
    if (type.id == WinTypesEnum::TYPE_MULTIPLIER.id)
        text = concat("x", data["spinsMultiplier"].text());
    else if (type.id == WinTypesEnum::TYPE_SPINS.id)
        text = data["spins"].text();
    else if (type.id == WinTypesEnum::TYPE_PICKS.id)
        text = data["countStep"].text();
    else
        text = MoneyFormatter::getFull(data.numberAt("currentWin", 0));
    statusBar_->setValue(type.id, text, true);
    finish();
}

void BonusContainer::readyForNextStep() {
    dice_->enable();
}

void BonusContainer::restore(const Value& record) {
    const Value data = record["data"];
    mapPosition_ = data["mapPosition"].integer();
    diceValue_ = data["dice"].integer();
    dice_->setCurrentFace(diceValue_);
    // A position of 0 rests on star0, before the first star, and one above 20 on star20.
    board_->gotoAndStop(concat(LABEL_STAR, std::clamp(mapPosition_, 0, MAX_COUNT_OF_START)));
    for (const auto& [key, entry] : data["items"].members()) {
        if (!key.starts_with(ITEM_PREFIX))
            continue;
        // A star whose prize was taken is hidden, as onStarAnimationEnd() leaves it: id7 hides
        // stars_[6]. A number outside the board is skipped.
        if (const int number = Value(key.substr(ITEM_PREFIX.size())).integer();
            number >= 1 && number <= static_cast<int>(stars_.size()))
            stars_[number - 1]->mc().setVisible(false);
    }
}

} // namespace solvenna::engine::wistrane2
