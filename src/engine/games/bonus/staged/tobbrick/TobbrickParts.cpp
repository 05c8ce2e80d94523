/*
 * Plays the items board and the wheels that follow it. On the items board gotResponse steps the
 * counter of the picked kind and turns the target; the end of that animation either finishes the
 * pick or, when the level is over, turns the remaining targets. On the wheels toggled keeps
 * flags_, picksLeft_, the arrows and the start button in agreement, and start sends the whole
 * choice at once. The reply's totals are stored when it arrives but shown only when both wheels
 * have stopped.
 */
#include "engine/games/bonus/staged/tobbrick/TobbrickParts.h"

#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/bonus/staged/UnpickedReveal.h"
#include "engine/games/bonus/staged/tobbrick/TobbrickSounds.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine::tobbrick {
namespace {

constexpr std::string_view MC_CONTAINER = "mcContainer";
constexpr std::string_view MC_TARGET = "mcTarget";
constexpr std::string_view MC_COLLECTED_ITEM = "mcCollectedItem";
constexpr std::string_view MC_PICKS = "mcPicks";
constexpr std::string_view MC_LEFT_WHEEL = "mcLeftWheel";
constexpr std::string_view MC_RIGHT_WHEEL = "mcRightWheel";
constexpr std::string_view MC_ARROW = "mcArrow";
constexpr std::string_view MC_TEXT_AREA = "mcTextArea";
constexpr std::string_view MC_PICKS_CONTAINER = "mcPicksContainer";
constexpr std::string_view TXT_PICKS = "txtPicks";
constexpr std::string_view TXT_FREESPINS = "txtFreespins";
constexpr std::string_view TXT_MULTIPLIER = "txtMultiplier";
constexpr std::string_view BTN_START = "btnStart";
constexpr std::string_view WRONG_ID_PREFIX = "tobbrick::ItemsPartContainer";

/// A counter may have no caption, and the wheels may do without their status texts.
constexpr std::string_view OPTIONAL_ART[] = {MC_PICKS, TXT_FREESPINS, TXT_MULTIPLIER};
constexpr OptionalArt ART{OPTIONAL_ART};

/// A counter is full at three: its last step plays the full animation to the clip's end.
const CollectedLabels COLLECTED_LABELS{.full = "collected_all", .fullAt = 3};
constexpr int FRAME_ONE_PICK_LEFT = 2;
constexpr int FRAME_PICKS_LEFT = 1;

/// The left wheel decides the spins, from arrows 0 to 2; the right one the multiplier, from arrows 3 and 4. Each arrow
/// that is on lights the sector this far on from the stop.
constexpr int FIRST_RIGHT_ARROW = 3;
constexpr std::initializer_list<int> SECTORS_TO_HIGHLIGHT_ON_LEFT_WHEEL = {2, 4, 6};
constexpr std::initializer_list<int> SECTORS_TO_HIGHLIGHT_ON_RIGHT_WHEEL = {5, 7};
/// Four full turns of ten seconds; the wheel rests somewhere in the first third of its sector.
const WheelStyle WHEEL_STYLE{.motion = {.fullTurns = 4, .time = 10s}, .restSpread = 1.0 / 3};

} // namespace

BaseContainer::BaseContainer(Clip& scene, int index)
    : engine::BaseContainer(scene), part_(scene.child<Clip>(concat(MC_CONTAINER, index))) {}

void ItemsPartContainer::init() {
    const auto clips = part().numbered<Clip>(MC_TARGET, 0);
    for (int index = 0; index < static_cast<int>(clips.size()); ++index) {
        targets_.push_back(make<Target>(*clips[index], index));
        targets_.back()->scope().nestIn(*this);
        targets_.back()->addListeners([this](int picked) { clickHandler(picked); });
    }
    collected_ = make<CollectedItemRow>(part(), MC_COLLECTED_ITEM, COLLECTED_LABELS);
    collected_->scope().nestIn(*this);
    // Kinds count from 1 and counters from 0, so the caption of mcCollectedItem0 is sent to frame
    // 1.
    const auto counters = part().numbered<Clip>(MC_COLLECTED_ITEM, 0);
    for (int index = 0; index < static_cast<int>(counters.size()); ++index)
        stopAt(ART.find<Clip>(*counters[index], MC_PICKS), index + 1);
}

void ItemsPartContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    const KindPick picked = pickOf(reply["data"], selectedId());
    // levelEnds is copied into the callback because it runs after this method has returned, at the
    // end of the target's animation.
    Callback next = [this, levelEnds = picked.levelEnds] { levelEnds ? showOther() : finish(); };
    // Without a kind, or without a counter for it, there is no animation to wait for, so play goes
    // on at once.
    if (!picked.kind)
        return next();
    const int kind = *picked.kind;
    CollectedItem* counter = collected_->ofKind(kind);
    if (counter == nullptr)
        return next();
    counter->increase();
    // The pick that ends the level leaves only its own kind in colour and has a sound of its own.
    if (picked.levelEnds) {
        grayAllBut(kind);
        play(SoundsVO::SOUND_ITEMS_WIN);
    } else {
        play(SoundsVO::SOUND_SELECT1);
    }
    targets_.at(selectedId())->showResult(kind, std::move(next), false);
}

void ItemsPartContainer::grayAllBut(int kind) const {
    for (int index = 0; index < collected_->size(); ++index)
        if (index != kind - 1)
            collected_->at(index).makeGray();
}

void ItemsPartContainer::showOther() {
    const UnpickedReveal reveal{.targetCount = targetCount(),
                                .wrongIdPrefix = std::string(WRONG_ID_PREFIX),
                                .reveal = [this](const UnpickedEntry& entry, Callback onEnd) {
                                    const int kind = static_cast<int>(entry.value);
                                    // A kind that has no counter is refused, which leaves the
                                    // callback for the next entry that can turn.
                                    if (collected_->ofKind(kind) == nullptr)
                                        return false;
                                    targets_[entry.index]->showResult(kind, std::move(onEnd), true);
                                    return true;
                                }};
    reveal.run(unpickedOf(lastReply()["data"]), proceed);
}

// Rebuilds the board by replaying the recorded items: two of kind 1 step that counter twice. The
// targets get an empty callback, so nothing goes on from here when they have turned.
void ItemsPartContainer::restore(const Value& record) {
    for (const ItemEntry& item : itemsOf(record["data"])) {
        // Checked before targets_ is indexed, because the index comes from the server.
        if (!onBoard(item.index)) {
            logLine(concat(WRONG_ID_PREFIX, "id \"", item.index, "\" from response is wrong"));
            continue;
        }
        CollectedItem* counter = collected_->ofKind(item.kind);
        if (counter == nullptr)
            continue;
        counter->increase();
        targets_[item.index]->showResult(item.kind, {}, false);
    }
}

WheelsPartContainer::WheelsPartContainer(Clip& scene, const Value& reply) : BaseContainer(scene, 1) {
    // init reads the number of picks from this reply, before the wheels have had one of their own,
    // so it must be set by then.
    setLastReply(reply);
}

void WheelsPartContainer::init() {
    wheels_ = make<MultiWheelSet>();
    wheels_->scope().nestIn(*this);
    // The order of adding, left and then right, is the order in which gotResponse lists the spins.
    wheels_->add(part().child<Clip>(MC_LEFT_WHEEL), nullptr, WHEEL_STYLE);
    wheels_->add(part().child<Clip>(MC_RIGHT_WHEEL), nullptr, WHEEL_STYLE);
    // This sound loops from the first turn until onWheelsStopped silences it.
    wheels_->onFirstTurn = {this, [this] { play(SoundsVO::SOUND_WHEEL_BACKGROUND, true); }};

    // A count below none is none: the player can only start.
    picksLeft_ = std::max(lastReply()["data"]["coins"].integer(), 0);
    const int arrowCount = countOf(part().numbered<Clip>(MC_ARROW, 0));
    // A full count of picks, or more picks than the arrows could take (which would leave some that can never be
    // placed), puts a pick on every arrow. Otherwise the player places them, also when they are as many as the arrows.
    const bool allOn = picksLeft_ >= MAX_PICKS_COUNT || picksLeft_ > arrowCount;
    makeArrows(allOn);

    prompt_ = part().child<Clip>(MC_TEXT_AREA);
    picksText_ = make<BitmapTextField>(part().child<Clip>(MC_PICKS_CONTAINER).child<TextField>(TXT_PICKS));
    if (auto* field = ART.find<TextField>(part(), TXT_FREESPINS))
        spinsText_ = make<BitmapTextField>(*field);
    if (auto* field = ART.find<TextField>(part(), TXT_MULTIPLIER))
        multiplierText_ = make<BitmapTextField>(*field);
    startButton_ = part().child(BTN_START);
    // The connection is kept so that start can cancel it.
    startClick_ = startButton_->onClick(this, [this] { start(); });

    // With every arrow on there is nothing to place: the start button is offered at once and the
    // counter of picks is hidden.
    if (allOn) {
        startButton_->setVisible(true);
        prompt_->gotoAndStop(FRAME_TEXT_TO_START);
        part().child(MC_PICKS_CONTAINER).setVisible(false);
    } else {
        // With no picks to place, the arrows are shut off and the player can start straight away.
        if (picksLeft_ == 0)
            enableArrowsThatAreOff(false);
        startButton_->setVisible(picksLeft_ == 0);
        showPrompt();
        refreshPicks();
    }
    showStatus(spins_, multiplier_);
}

// arrows_ and flags_ grow together, so one index serves both. An arrow made on does not call the
// click handler, which is why its flag is set here.
void WheelsPartContainer::makeArrows(bool allOn) {
    const auto clips = part().numbered<Clip>(MC_ARROW, 0);
    for (int index = 0; index < static_cast<int>(clips.size()); ++index) {
        arrows_.push_back(make<AnimatedToggleTarget>(
            *clips[index], index,
            AnimatedToggleTarget::ClickHandler{this, [this](int toggledIndex, bool on) { toggled(toggledIndex, on); }},
            allOn));
        arrows_.back()->scope().nestIn(*this);
        flags_.push_back(allOn);
    }
}

void WheelsPartContainer::toggled(int index, bool on) {
    flags_.at(index) = on;
    // Turning an arrow on spends a pick, and turning it off gives the pick back.
    picksLeft_ += on ? -1 : 1;
    // With 2 picks, the second arrow turned on brings the count to 0 and shuts off the arrows that
    // are still off. Turning one off again brings it to 1, the only step at which the others have
    // to be opened again; from 1 to 2 they are open already.
    if (picksLeft_ <= 0)
        enableArrowsThatAreOff(false);
    else if (!on && picksLeft_ == 1)
        enableArrowsThatAreOff(true);
    startButton_->setVisible(picksLeft_ <= 0);
    showPrompt();
    refreshPicks();
    play(on ? SoundsVO::SOUND_SELECT2 : SoundsVO::SOUND_BUTTON_CLICK);
}

// Arrows that are on are left alone, so the player can still take a pick back when none are left.
void WheelsPartContainer::enableArrowsThatAreOff(bool enabled) {
    for (const Ref<AnimatedToggleTarget>& arrow : arrows_)
        if (!arrow->isChecked())
            arrow->setEnable(enabled);
}

void WheelsPartContainer::showPrompt() {
    prompt_->gotoAndStop(picksLeft_ <= 0 ? FRAME_TEXT_TO_START : FRAME_TEXT_TO_PICK);
}

void WheelsPartContainer::refreshPicks() {
    picksText_->setText(std::to_string(std::max(picksLeft_, 0)));
    Clip& counter = part().child<Clip>(MC_PICKS_CONTAINER);
    // The counter disappears at 0. Its picture has one frame for a single pick and another for
    // several.
    counter.setVisible(picksLeft_ != 0);
    counter.child<Clip>(MC_PICKS).gotoAndStop(picksLeft_ == 1 ? FRAME_ONE_PICK_LEFT : FRAME_PICKS_LEFT);
}

void WheelsPartContainer::showStatus(int spins, int multiplier) {
    setText(spinsText_.get(), std::to_string(spins));
    setText(multiplierText_.get(), std::to_string(multiplier));
}

void WheelsPartContainer::start() {
    // Cancelled before anything is sent, so that a second click cannot send the flags again.
    startClick_.cancel();
    startButton_->setVisible(false);
    prompt_->setVisible(false);
    sendFlags(flagsText());
    play(SoundsVO::SOUND_BUTTON_CLICK);
}

// One digit for each arrow, in order of index: with arrows 0 and 3 of five on, the text is
// "1,0,0,1,0".
std::string WheelsPartContainer::flagsText() const {
    std::string text;
    for (std::size_t index = 0; index < flags_.size(); ++index)
        text += concat(index == 0 ? "" : ",", flags_[index] ? "1" : "0");
    return text;
}

// Pairs the offsets with consecutive arrows from firstArrow on and keeps those whose arrow is on.
// With flags 1,0,1,0,1 the left wheel lights 2 and 6, and the right one, from arrow 3, only 7.
std::vector<int> WheelsPartContainer::highlightsOf(int firstArrow, std::initializer_list<int> offsets) const {
    std::vector<int> lit;
    int arrow = firstArrow;
    for (const int offset : offsets) {
        // The scene may hold fewer arrows than there are offsets; the surplus offsets stay dark.
        if (arrow < static_cast<int>(flags_.size()) && flags_[arrow])
            lit.push_back(offset);
        ++arrow;
    }
    return lit;
}

void WheelsPartContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    const Value data = reply["data"];
    // Only stored for now: showing the totals here would give away the result before the wheels
    // have stopped.
    spins_ = data["spins"].integer();
    multiplier_ = data["spinsMultiplier"].integer();
    // One entry for each wheel, in the order in which init added them; they turn in opposite
    // directions.
    wheels_->spin({{.position = data["spinsPosition"].integer(),
                    .highlights = highlightsOf(0, SECTORS_TO_HIGHLIGHT_ON_LEFT_WHEEL),
                    .clockwise = true},
                   {.position = data["multiplierPosition"].integer(),
                    .highlights = highlightsOf(FIRST_RIGHT_ARROW, SECTORS_TO_HIGHLIGHT_ON_RIGHT_WHEEL),
                    .clockwise = false}},
                  [this] { onWheelsStopped(); });
}

void WheelsPartContainer::onWheelsStopped() {
    showStatus(spins_, multiplier_);
    // Must come before the win sound, which it would otherwise cut off along with the looping
    // background.
    stopSounds();
    play(SoundsVO::SOUND_WHEEL_WIN);
    finish();
}

} // namespace solvenna::engine::tobbrick
