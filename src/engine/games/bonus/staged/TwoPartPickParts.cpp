/*
 * Builds the two boards and turns their targets over as replies arrive. A click becomes the
 * selected target, the reply gives its value, and the end of its animation either hands control
 * back to the game through proceed or turns over the targets that were not picked. The second
 * board also keeps the picks left and the running total, which a resumed game fills from its
 * record. Money stays unscaled in the total and is converted to bets only for the targets.
 */
#include "engine/games/bonus/staged/TwoPartPickParts.h"

#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/LevelReply.h"
#include "engine/games/bonus/staged/UnpickedReveal.h"
#include "platform/core/Loop.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace solvenna::engine::twopart {
namespace {

constexpr std::string_view MC_CONTAINER = "mcContainer";
constexpr std::string_view MC_TARGET = "mcTarget";
constexpr std::string_view MC_TEXT = "mcText";
constexpr std::string_view TXT_VALUE = "mcText.txtValue";
constexpr std::string_view TXT_PICKS = "txtPicks";
constexpr std::string_view TXT_TOTAL_WIN = "txtTotalWin";
constexpr const char* SHOW_OTHER = "show_other";
/// The pictures of "mcText" for a target without a value text.
constexpr int VALUE_PICTURES = 3;

PickTarget::StateTable targetStates() {
    return {{PickTarget::OVER, {"rolling_over", "over"}},
            {PickTarget::OUT, {"rolling_out", "good", "out"}},
            {PickTarget::GOOD, {"good", "good_end"}},
            {SHOW_OTHER, {"show_other", "show_other_end"}}};
}

} // namespace

Target::Target(Clip& clip, int index, OptionalArt art)
    : PickTarget(clip, index, targetStates(), "mcHitZone"), art_(art) {
    clip.gotoAndStop(1);
}

void Target::showResult(double value, Callback onEnd, bool isOther) {
    reveal(isOther ? SHOW_OTHER : GOOD, std::move(onEnd));
    // The write is tied to a label on the way, not to the end of the animation, so onEnd runs
    // separately from it.
    atMidPoint(labelNamed({"txt", SHOW_OTHER}),
               [this, value] { valueWrite_.replace(callNextFrame(this, [this, value] { writeValue(value); })); });
}

void Target::writeValue(double value) {
    if (art_.find<TextField>(clip(), TXT_VALUE))
        return showText(TXT_VALUE, MoneyFormatter::trimZeros(MoneyFormatter::getFull(value)));
    // Without a text field the value picks one of three frames: 5 leaves 2 and shows frame 3,
    // while 3 leaves 0 and shows frame 1. The absolute value keeps a negative number from giving a
    // frame below 1.
    const int picture = static_cast<int>(std::fmod(std::abs(value), VALUE_PICTURES));
    clip().child<Clip>(MC_TEXT).gotoAndStop(picture + 1);
}

BaseContainer::BaseContainer(Clip& scene, int part, BoardStyle style)
    : engine::BaseContainer(scene), board_(scene.child<Clip>(concat(MC_CONTAINER, part))), style_(style) {}

void BaseContainer::init() {
    // The position in this list becomes the target's index, which is the number that clicks,
    // selectedId and the replies' keys are matched against.
    const auto clips = board_->numbered<Clip>(MC_TARGET, 0);
    for (int index = 0; index < static_cast<int>(clips.size()); ++index) {
        targets_.push_back(make<Target>(*clips[index], index, style_.art));
        Target& target = *targets_.back();
        target.scope().nestIn(*this);
        target.addListeners([this](int picked) { clickHandler(picked); });
        if (!style_.doorPictures.empty())
            if (Clip* doors = style_.art.find<Clip>(target.clip(), style_.doorPictures))
                doors->gotoAndStop(index + 1 <= doors->totalFrames() ? index + 1 : 1);
    }
}

void FirstPartContainer::init() {
    BaseContainer::init();
    if (!style().highlights.empty()) {
        Clip& highlights = board().child<Clip>(style().highlights);
        // The highlights take no input, so they cannot catch a click meant for a target. They
        // stand still until showed starts them.
        highlights.setInputEnabled(false);
        highlights.stop();
    }
}

void FirstPartContainer::showed() {
    if (!style().highlights.empty())
        board().child<Clip>(style().highlights).play();
}

void FirstPartContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    if (!style().highlights.empty())
        board().child<Clip>(style().highlights).gotoAndStop(1);
    // The value on the picked target is the number of picks won, not money. The others wait for
    // the end of its animation.
    target(selectedId())
        .showResult(
            reply["data"].numberAt("count", 0), [this] { showOther(); }, false);
}

void FirstPartContainer::showOther() {
    const Value items = lastReply()["data"]["items"];
    for (int index = 0; index < targetCount(); ++index)
        if (index != selectedId())
            target(index).showResult(items.numberAt(concat(index), 0), proceed, true);
    // A board of one target has nothing more to turn over.
    if (targetCount() < 2)
        finish();
}

void SecondPartContainer::init() {
    BaseContainer::init();
    picksText_ = make<BitmapTextField>(board().child<TextField>(TXT_PICKS));
    // Just one of the two totals is set up: a plain text, which the artwork may lack, or a
    // counter, whose field is required. showTotal and update test for the one that exists.
    if (style().countsInBets) {
        if (auto* field = style().art.find<TextField>(board(), TXT_TOTAL_WIN))
            totalText_ = make<BitmapTextField>(*field);
    } else {
        totalCounter_ =
            make<SimpleWinText>(make<BitmapTextField>(board().child<TextField>(TXT_TOTAL_WIN)), IWinText::SHORT_TYPE);
        totalCounter_->scope().nestIn(*this);
    }
    showPicks();
}

void SecondPartContainer::update() {
    if (totalCounter_)
        totalCounter_->Update();
}

void SecondPartContainer::showPicks() {
    picksText_->setText(std::to_string(picks_));
}

void SecondPartContainer::showTotal(bool atOnce) {
    if (totalText_)
        totalText_->setText(MoneyFormatter::getPlain(totalWin_));
    if (!totalCounter_)
        return;
    // A resumed total is set directly, while a new win goes through the counter's update.
    if (atOnce)
        totalCounter_->set(totalWin_);
    else
        totalCounter_->update(totalWin_);
}

double SecondPartContainer::shown(double value) const {
    // At a bet of 5 a value of 30 shows as 6; with no bet above 0 it stays 30.
    return style().countsInBets && style().bet > 0 ? value / style().bet : value;
}

void SecondPartContainer::gotResponse(const Value& reply) {
    engine::BaseContainer::gotResponse(reply);
    const Value data = reply["data"];
    // The reply's keys count from 1, so target 2 reads "id3". A missing entry counts as a value of
    // 0.
    const double value = data[concat("id", selectedId() + 1)].numberAt("value", 0);
    totalWin_ += value;
    showTotal(false);
    --picks_;
    showPicks();
    // On the last pick proceed is held back until the other targets are turned over. On earlier
    // picks it follows the target's own animation, and it is what unlocks the input for the next
    // pick.
    if (data["finish"].number() == 1)
        target(selectedId())
            .showResult(
                shown(value), [this] { showOther(); }, false);
    else
        target(selectedId()).showResult(shown(value), proceed, false);
}

void SecondPartContainer::showOther() {
    std::vector<UnpickedEntry> unpicked;
    for (const LevelItem& item : LevelReply::itemsOf(lastReply()["data"]))
        if (!item.selected)
            unpicked.push_back({.index = item.number - 1, .value = item.value});
    const UnpickedReveal reveal{.targetCount = targetCount(),
                                .wrongIdPrefix = style().wrongIdPrefix,
                                .reveal = [this](const UnpickedEntry& entry, Callback onEnd) {
                                    target(entry.index).showResult(shown(entry.value), std::move(onEnd), true);
                                    return true;
                                }};
    reveal.run(unpicked, proceed);
}

void SecondPartContainer::restore(const Value& record) {
    const Value data = record["data"];
    // The board was made with 1 minus the step count, so adding the record's count gives what is
    // left: at step 3 with 5 picks, -2 + 5 = 3. Setting the count outright would give back picks
    // already used.
    picks_ += data["count"].integer();
    showPicks();
    totalWin_ = data.numberAt("sum", 0);
    showTotal(true);
    for (const LevelItem& item : LevelReply::itemsOf(data))
        if (isOnBoard(item.number - 1))
            target(item.number - 1).showResult(shown(item.value), {}, false);
}

} // namespace solvenna::engine::twopart
