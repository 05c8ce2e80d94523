/*
 * Builds the three parts on the scene's clips and turns server replies into what they show. A pick
 * on the board goes out by its index; the reply raises a colour's counter, uncovers the target,
 * and then finishes the step or reveals the rest. The wheels part counts the colours from the
 * reply it was made with, lights as many arrows, asks for the result and spins to the positions in
 * the answer. Once the wheels stop, it writes the wins into an optional that belongs to the
 * caller. The results part reads that optional by reference, so it must outlive both parts.
 */
#include "engine/games/bonus/staged/vormanda/VormandaParts.h"

#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/bonus/staged/UnpickedReveal.h"
#include "engine/games/bonus/staged/vormanda/VormandaSounds.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine::vormanda {
namespace {

constexpr std::string_view MC_CONTAINER = "mcContainer";
constexpr std::string_view MC_TARGET = "mcTarget";
constexpr std::string_view MC_COLLECTED_ITEM = "mcCollectedItem";
constexpr std::string_view MC_PICKS_PANEL = "mcPicksPanel";
constexpr std::string_view MC_PICKS_TEXT = "mcPicksText";
constexpr std::string_view TXT_PICKS = "txtPicks";
constexpr std::string_view MC_WHEEL = "mcWheel";
constexpr std::string_view MC_WHEEL_ANIMATION = "mcWheelAnimation";
constexpr std::string_view MC_ARROW = "mcArrow";
constexpr std::string_view BTN_COLLECT = "btnCollect";
// Names looked up through ART.find. The animations are spelt out for wheels 0 to 2 and must match
// what concat(MC_WHEEL_ANIMATION, w) builds, so a further wheel needs its name here too.
constexpr std::string_view OPTIONAL_ART[] = {MC_PICKS_TEXT, "mcWheelAnimation0", "mcWheelAnimation1",
                                             "mcWheelAnimation2"};
constexpr OptionalArt ART{OPTIONAL_ART};
constexpr int FRAME_ONE_PICK = 1;
constexpr int FRAME_PICKS = 2;
constexpr int FRAME_ARROW_NOT_SELECTED = 1;
constexpr int FRAME_ARROW_SELECTED = 2;
constexpr int COUNTER_FRAMES = 100;
constexpr int TOTAL_FRAMES = 150;

/// Per wheel: where the reply puts its stop, how far from there each lit arrow points, and whether it rests in the
/// middle of its sector.
struct WheelRow {
    std::string_view position;
    // Used from the front: two lit arrows on the first wheel take {2, 1} and leave the 0. The
    // order therefore has to follow that of the wheel's arrow clips.
    std::array<int, 3> highlights;
    bool halfSectorShift;
};
// A row's place ties everything together: colour 1 is counted at index 0, lights the "mcArrow0_"
// clips and spins "mcWheel0" to "bluePosition". Reordering the rows would pair counts with the
// wrong wheel.
constexpr std::array<WheelRow, WHEELS_COUNT> WHEELS{{
    {"bluePosition", {2, 1, 0}, false},
    {"redPosition", {2, 0, 19}, true},
    {"yellowPosition", {1, 19, 16}, true},
}};

// Colours count from 1, array indexes from 0. Here 1 to 3 pass, while 0 and 4 are logged and
// refused, so check a colour before using colour - 1 as an index.
bool isColour(int colour) {
    if (colour >= 1 && colour <= WHEELS_COUNT)
        return true;
    logLine(concat("The bonus answer names an item of an unknown colour ", colour));
    return false;
}

} // namespace

WheelResults WheelResults::from(const Value& data, const ColourCounts& arrows) {
    return {.selectedArrows = arrows,
            .blueWin = data.numberAt("blueWin", 0),
            .redWin = data.numberAt("redWin", 0),
            .yellowWin = data.numberAt("yellowWin", 0),
            .coins = data.numberAt("coins", 0)};
}

// Picked items of colours 1, 1 and 3 beside an unpicked 2 give {2, 0, 1}.
ColourCounts countPicked(const Value& data) {
    ColourCounts counts{};
    // The selected flag is tested first, so an unpicked item of unknown colour is not logged. The
    // colour test must come before the increment, which would otherwise write outside the array.
    for (const ItemEntry& item : itemsOf(data))
        if (item.selected && isColour(item.kind))
            ++counts[item.kind - 1];
    return counts;
}

BaseContainer::BaseContainer(Clip& scene, int index)
    : engine::BaseContainer(scene), part_(scene.child<Clip>(concat(MC_CONTAINER, index))) {}

// A target's index is its place in the "mcTarget" numbering, and it is the number that onPick
// receives. An override has to call this to get targets; the wheels part does not, and so has
// none.
void BaseContainer::init() {
    const auto clips = part_->numbered<Clip>(MC_TARGET, 0);
    for (int index = 0; index < static_cast<int>(clips.size()); ++index) {
        targets_.push_back(make<Target>(*clips[index], index));
        Target& target = *targets_.back();
        target.scope().nestIn(*this);
        // onPick is virtual, so the items part's version runs even though the listener is attached
        // here.
        target.addListeners([this](int picked) { onPick(picked); });
    }
}

ItemsPartContainer::ItemsPartContainer(Clip& scene, const Value& reply)
    : BaseContainer(scene, 0), panel_(part().child<Clip>(MC_PICKS_PANEL)) {
    // Stored before init runs, because init reads the first pick count from the last reply.
    setLastReply(reply);
}

void ItemsPartContainer::init() {
    BaseContainer::init();
    collected_ = make<CollectedItemRow>(part(), MC_COLLECTED_ITEM);
    collected_->scope().nestIn(*this);
    part().on(
        Target::EVENT_OVER, this, [this] { play(SoundsVO::SOUND_OVER); }, EventPhase::Capture);
    picksText_ = make<BitmapTextField>(panel_->child<TextField>(TXT_PICKS));
    picks_ = lastReply()["data"]["countStep"].integer();
    showPicks(picks_);
}

// A negative count is shown as 0. The caption has two forms: 2 or more picks use the second frame,
// 1 and 0 the first.
void ItemsPartContainer::showPicks(int count) {
    picksText_->setText(std::to_string(std::max(count, 0)));
    stopAt(ART.find<Clip>(*panel_, MC_PICKS_TEXT), count > 1 ? FRAME_PICKS : FRAME_ONE_PICK);
}

// Shows the count one lower without waiting for the server and leaves picks_ alone: with 3 left
// the panel says 2, and picks_ changes only when gotResponse stores the reply's countStep.
void ItemsPartContainer::onPick(int index) {
    clickHandler(index);
    showPicks(picks_ - 1);
    // The last pick takes the panel away at once.
    if (picks_ - 1 <= 0)
        panel_->setVisible(false);
}

void ItemsPartContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    showPicked(reply);
    picks_ = reply["data"]["countStep"].integer();
}

void ItemsPartContainer::showPicked(const Value& reply) {
    const KindPick picked = pickOf(reply["data"], selectedId());
    // Each path below runs this once, or the bonus would stall on this pick. levelEnds is copied
    // into it because it can run after this method has returned.
    Callback next = [this, levelEnds = picked.levelEnds] { levelEnds ? showOther() : finish(); };
    if (!picked.kind)
        return next();
    const int colour = *picked.kind;
    // The colour is checked before the row is asked for its counter. An unknown colour and a
    // missing counter both end as null, and the game goes on without an animation.
    CollectedItem* counter = isColour(colour) ? collected_->ofKind(colour) : nullptr;
    if (counter == nullptr)
        return next();
    counter->increase();
    play(SoundsVO::SOUND_SELECT);
    target(selectedId()).showResult(colour, std::move(next), false);
}

void ItemsPartContainer::showOther() {
    const UnpickedReveal reveal{.targetCount = targetCount(),
                                .wrongIdPrefix = "vormanda::ItemsPartContainer",
                                .reveal = [this](const UnpickedEntry& entry, Callback onEnd) {
                                    const int colour = static_cast<int>(entry.value);
                                    // Returning false reports that nothing was shown for this
                                    // entry; onEnd is then left uncalled.
                                    if (!isColour(colour))
                                        return false;
                                    target(entry.index).showResult(colour, std::move(onEnd), true);
                                    return true;
                                }};
    reveal.run(unpickedOf(lastReply()["data"]), proceed);
}

// Replays the recorded items onto a board that init has just built. The counters rise by one per
// item, so a second call would count them twice.
void ItemsPartContainer::restore(const Value& record) {
    for (const ItemEntry& item : itemsOf(record["data"])) {
        // The index is checked first because target() throws on one outside the board.
        if (item.index < 0 || item.index >= targetCount() || !isColour(item.kind))
            continue;
        if (CollectedItem* counter = collected_->ofKind(item.kind))
            counter->increase();
        target(item.index).showResult(item.kind, {}, false);
    }
}

WheelsPartContainer::WheelsPartContainer(Clip& scene, const Value& reply, std::optional<WheelResults>& results)
    : BaseContainer(scene, 1), results_(results) {
    setLastReply(reply);
}

void WheelsPartContainer::init() {
    wheels_ = make<MultiWheelSet>();
    wheels_->scope().nestIn(*this);
    for (int w = 0; w < WHEELS_COUNT; ++w)
        wheels_->add(part().child<Clip>(concat(MC_WHEEL, w)), ART.find<Clip>(part(), concat(MC_WHEEL_ANIMATION, w)));
    wheels_->onFirstTurn = {this, [this] { play(SoundsVO::SOUND_WHEEL_BACKGROUND); }};
    // Must come before lightArrows, which reads these counts; gotResponse and the results use them
    // later.
    arrows_ = countPicked(lastReply()["data"]);
    lightArrows();
}

void WheelsPartContainer::lightArrows() {
    for (int w = 0; w < WHEELS_COUNT; ++w) {
        const auto arrows = part().numbered<Clip>(concat(MC_ARROW, w, "_"), 0);
        // With 2 items of a colour and 3 arrows, arrows 0 and 1 are lit and 2 is not. A count
        // above the number of arrows lights them all.
        for (int k = 0; k < static_cast<int>(arrows.size()); ++k)
            arrows[k]->gotoAndStop(k < arrows_[w] ? FRAME_ARROW_SELECTED : FRAME_ARROW_NOT_SELECTED);
    }
}

// Reached from both showed and restore, so the wheels start without a click from the player. There
// is no target to name, hence the fixed 0.
void WheelsPartContainer::askForTheWheels() {
    clickHandler(0);
    play(SoundsVO::SOUND_BUTTON_CLICK);
}

void WheelsPartContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    const Value data = reply["data"];
    std::vector<WheelSpin> spins;
    for (int w = 0; w < WHEELS_COUNT; ++w) {
        const WheelRow& row = WHEELS[w];
        // Keeps the end iterator below inside the row: a count of 5 still takes only the three
        // offsets there are.
        const int lit = std::clamp(arrows_[w], 0, static_cast<int>(row.highlights.size()));
        spins.push_back({.position = data[row.position].integer(),
                         .highlights = {row.highlights.begin(), row.highlights.begin() + lit},
                         .halfSectorShift = row.halfSectorShift});
    }
    // The spins are in the order in which init added the wheels.
    wheels_->spin(spins, [this] { onWheelsStopped(); });
}

void WheelsPartContainer::onWheelsStopped() {
    // Stopping comes first, or it would cut off the win sound too.
    stopSounds();
    play(SoundsVO::SOUND_WHEEL_WIN);
    // Has to be set before finish, which hands control on towards the results part that reads it.
    results_ = WheelResults::from(lastReply()["data"], arrows_);
    finish();
}

ResultsPartContainer::ResultsPartContainer(Clip& scene, const std::optional<WheelResults>& results, double bet)
    : BaseContainer(scene, 2), results_(results), bet_(bet) {}

void ResultsPartContainer::init() {
    BaseContainer::init();
    collected_ = make<CollectedItemRow>(part(), MC_COLLECTED_ITEM);
    collected_->scope().nestIn(*this);
    // Without results, each win is shown from a default of 0.
    const WheelResults shown = results_.value_or(WheelResults{});
    const auto counter = [this](std::string_view name, IWinText::ViewType view, int frames, double value) {
        counters_.push_back(
            make<SimpleWinText>(make<BitmapTextField>(part().child<TextField>(name)), view, frames, true));
        counters_.back()->update(value);
    };
    counter("txtRedWin", IWinText::SUPER_SHORT_TYPE, COUNTER_FRAMES, shown.redWin);
    counter("txtBlueWin", IWinText::SUPER_SHORT_TYPE, COUNTER_FRAMES, shown.blueWin);
    // The total is the coins times the bet: 12 coins at a bet of 0.5 count up to 6.
    counter("txtTotalWin", IWinText::FULL_TYPE, TOTAL_FRAMES, shown.coins * bet_);
    // A yellow win of 0 is shown as "x1", one of 3 as "x3".
    showText("txtYellowWin", concat("x", shown.yellowWin == 0 ? "1" : MoneyFormatter::getPlain(shown.yellowWin)));
    showText("txtBet", MoneyFormatter::getPlain(bet_));
    // Stays off until showed, so a click during the intro cannot finish the part.
    part().child(BTN_COLLECT).setInputEnabled(false);
}

void ResultsPartContainer::showText(std::string_view name, std::string text) {
    texts_.push_back(make<BitmapTextField>(part().child<TextField>(name)));
    texts_.back()->setText(std::move(text));
}

void ResultsPartContainer::update() {
    for (const Ref<SimpleWinText>& counter : counters_)
        counter->Update();
}

void ResultsPartContainer::showed() {
    // The smaller of the two sizes bounds the loop, so a row with fewer than three counters is not
    // read past its end.
    if (results_)
        for (int k = 0; k < std::min(WHEELS_COUNT, collected_->size()); ++k)
            collected_->at(k).setCollectedValue(results_->selectedArrows[k]);
    DisplayObject& button = part().child(BTN_COLLECT);
    button.setInputEnabled(true);
    collect_ = button.onClick(this, [this] {
        // Cancelled before finish, so that a second click cannot finish the part again.
        collect_.cancel();
        finish();
    });
}

} // namespace solvenna::engine::vormanda
