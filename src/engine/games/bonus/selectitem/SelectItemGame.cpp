/*
 * Places an item over each reel that held a bonus symbol and carries one pick through to the free
 * spins. The picked id goes to the server, and the reply gives the variant and the number of
 * spins, which the result clip shows while the chosen item plays its win. The end of that win,
 * after a delay, starts the hand-over. Derived games change single steps through the virtual
 * hooks, and the order of the steps stays here.
 */
#include "engine/games/bonus/selectitem/SelectItemGame.h"

#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/blocks/SpecialBonusMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

// Names the art that may be missing, so the spins' number is written only where its field is
// found.
constexpr std::string_view OPTIONAL_ART[] = {"mc_featureTxt.tfFSCount"};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

void SelectItemGame::onInit() {
    addItems();
    startSounds();
    addOutside(host().extraAniLayer(), scene());
}

// The index in the returned list is the reel. The fallback has one 0 for each item clip of the
// scene, so addItems still visits each of them.
std::vector<int> SelectItemGame::bonusPositions() const {
    const WinEntries& bonus = serverInterface().GetBonusPosition();
    if (!bonus.empty())
        return bonus.front().Positions;
    // A spin without bonus symbols still offers the item that always shows, so that the player can go on.
    return std::vector<int>(scene().numbered<Clip>(ITEM_PREFIX, 1).size(), 0);
}

void SelectItemGame::addItems() {
    const std::vector<int> positions = bonusPositions();
    const std::vector<ReelCell> cells = cellsOfPositions(positions, {ALWAYS_SHOWN_REEL});
    for (int reel = 0; reel < countOf(positions); ++reel) {
        // A reel without a cell gets no Item, so its clip is hidden and stopped here; otherwise it
        // would stay on the scene.
        if (std::ranges::none_of(cells, [reel](const ReelCell& cell) { return cell.reel == reel; })) {
            Clip& unused = scene().child<Clip>(concat(ITEM_PREFIX, reel + 1));
            unused.setVisible(false);
            unused.stop();
        }
    }
    items_.build(cells, [this](const ReelCell& cell, int /*number*/) -> selectitem::Item& {
        // The id is the reel counted from 1. It names the clip, comes back through pick and is
        // sent to the server as the choice.
        const int id = cell.reel + 1;
        return addPart<selectitem::Item>(scene().child<Clip>(concat(ITEM_PREFIX, id)), id,
                                         OwnedCallback<int>{this, [this](int picked) { pick(picked); }});
    });
}

void SelectItemGame::startSounds() {
    playMusic(SOUND_INTRO);
    // With no items there is no first item to listen to, and the loop sound does not start.
    if (!items_.empty())
        items_.item(1).on(selectitem::Item::EVENT_START_LOOP_ANIMATION, this, [this] { playMusic(SOUND_LOOP, true); });
}

// An item's number and its id differ when reels are left out: with items over reels 2 and 3,
// number 1 has id 2. Hence the search by id.
selectitem::Item& SelectItemGame::itemOfId(int id) const {
    for (int number = 1; number <= items_.count(); ++number)
        if (items_.item(number).id() == id)
            return items_.item(number);
    throw Error(concat("There is no item over reel ", id));
}

// Greying the others also turns off their clicks, and the chosen item turned off its own before
// calling, so no second pick can follow while the request is out.
void SelectItemGame::pick(int id) {
    chosen_ = id;
    selectitem::Item& chosen = itemOfId(id);
    items_.forEach([this, &chosen](selectitem::Item& item) {
        if (&item != &chosen)
            grayOut(item);
    });
    scene().bringToFront(chosen.clip());
    onPicked();
    host().GetBonusData(id, step, this, [this](const Value& reply) { onReply(reply); });
}

void SelectItemGame::onReply(const Value& reply) {
    playMusic(SOUND_OUTRO);
    const Value& data = reply["data"];
    variant_ = data["selected"].integer();
    spins_ = data["freespin"].integer();
    host().sendMessageExclude(QuimbrelFeatureMessages::SET_SPECIAL_BONUS_ID, variant_);
    onVariant(variant_);
    selectitem::Item& chosen = itemOfId(chosen_);
    // The listener has to be in place before showWin starts the run whose end it waits for.
    chosen.on(selectitem::Item::EVENT_START_END_ANIMATION, this,
              [this] { host().RunInTime(this, rules_.delayRunFs, [this] { handOver(); }); });
    chosen.showWin();
    showResult(chosen);
}

// The result stands at the chosen item's position and plays through once. The art is required:
// without the clip this throws, while a missing number field is merely skipped.
void SelectItemGame::showResult(selectitem::Item& chosen) {
    const Ref<Clip> result = host().getRes(RESULT_CLASS);
    if (!result)
        throw Error(concat("The bonus has no \"", RESULT_CLASS, "\""));
    result->setName(RESULT_CLASS);
    addChild(result);
    result->stop();
    result->setPosition(chosen.clip().x(), chosen.clip().y());
    auto& kind = result->child<Clip>("mc_featureTxt");
    // Variants count one higher than the frames: variant 3 stops on frame 2.
    kind.gotoAndStop(variant_ - 1);
    if (ART.find<TextField>(*result, "mc_featureTxt.tfFSCount") != nullptr && spins_ > 0)
        bitmapText(*result, "mc_featureTxt.tfFSCount").setText(concat(spins_));
    result->playTo(result->totalFrames());
}

void SelectItemGame::handOver() {
    // The hook runs first, so a game can still prepare before the free spins are requested.
    beforeHandOver();
    host().RunFreeRotation(rules_.delayRunFs, true, spins_, true);
}

} // namespace solvenna::engine
