#include "support/engine/FeatureTest.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/utils/Checker.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "probe/StageQuery.h"

namespace solvenna::test {

using namespace engine;

namespace {

/// Longer than any amount takes to count up.
constexpr Seconds COUNTING_TIME = 4s;

Value listOf(const std::vector<int>& numbers) {
    return numbers;
}

// One winning line, with a row for each reel: {2, 2, 2, 0, 0} marks the second row of the first
// three reels and nothing on the last two.
Value positions(int line, double win, const std::vector<int>& rows) {
    return Value::array({Value::object({{"Line", line}, {"win", win}, {"Position", listOf(rows)}})});
}

// Replaces whole members: a nested object in the patch takes the place of the old one and is not
// merged into it.
void merge(Value& target, const Value& patch) {
    for (const auto& [name, value] : patch.members())
        target.set(name, value);
}

} // namespace

// The entry stays in the resource list but points to an empty file whose name differs, so nothing
// is loaded under the old name.
void FeatureTest::removeAsset(const std::string& name) {
    const std::string unused = concat("added/Without", name, ".movie");
    addFile(unused, "{}");
    editGame([=](const Xml& game) {
        for (const Xml& res : game["res_mobile"].children("res"))
            if (ResourcesManager::createAssetName(res.attribute("url").text()) == name)
                res.setAttribute("url", unused);
    });
}

// Cells run down each reel in turn: {4, WILD} is reel 1, row 1, counted from 0, and replaces the 9
// there.
std::vector<int> FeatureTest::windowOf(const ScriptedSpin& spin) {
    // Every sample game has these symbols, and neighbouring reels share none.
    std::vector<int> window{5, 6, 7, 8, 9, 10, 7, 5, 6, 10, 8, 9, 6, 7, 5};
    for (const auto& [index, symbol] : spin.cells)
        at(window, index, "the window") = symbol;
    return window;
}

double& FeatureTest::balance() {
    if (!scriptedBalance_)
        scriptedBalance_ = standIn().balance();
    return *scriptedBalance_;
}

// Adds the win to the balance before reporting it, so calling this twice for one spin would pay
// twice. `extra` goes in last and can replace any member.
Value FeatureTest::describe(const ScriptedSpin& spin) {
    balance() += spin.win;
    Value node = Value::object({{"wheels", listOf(windowOf(spin))}, {"win", spin.win}, {"balance", balance()}});
    if (spin.win > 0)
        node.set("winpos", positions(1, spin.win, {2, 2, 2, 0, 0}));
    if (spin.bonusId != 0) {
        const std::string key = concat("bonus", ++bonusCount_);
        node.set("bonus", Value::object({{"hash", spin.bonusId}, {"guid", key}, {"options", spin.granted}}));
        if (!spin.bonusRows.empty())
            node.set("bonuspos", positions(0, 0, spin.bonusRows));
    }
    merge(node, spin.extra);
    return node;
}

// The bet is taken before the win is added: 1000 with a bet of 20 and a win of 50 reports 1030.
void FeatureTest::scriptSpin(const ScriptedSpin& spin) {
    balance() -= slotServer().GetFullBet();
    stepsLeft_ = spin.granted;
    triggerWin_ = runTotal_ = spin.win;
    reply("spin", describe(spin));
}

// Each step uses up one and adds what it grants: with 2 left the counter reads 1, and a further
// step that grants 3 makes it 3. "gamewin" stays at the triggering spin's win while "summ" grows,
// so a trigger of 10 and a step of 50 give 10 and 60.
void FeatureTest::scriptStep(const ScriptedSpin& spin, const Value& patch) {
    stepsLeft_ = std::max(stepsLeft_ + spin.granted - 1, 0);
    runTotal_ += spin.win;
    Value step = Value::object({{"counter", stepsLeft_}, {"gamewin", triggerWin_}, {"summ", runTotal_}});
    step.set("data", describe(spin));
    // Must follow `describe`, which adds this step's win to the balance.
    step.set("balance", balance());
    merge(step, patch);
    reply("bonus", step);
}

void FeatureTest::scriptRestore(int bonusId, int step, const Value& restore) {
    constexpr int LINES = 20;
    stepsLeft_ = restore["counter"].integer();
    triggerWin_ = restore["gamewin"].numberOr(0);
    runTotal_ = restore["summ"].numberOr(0);
    Value bonus = Value::object({{"hash", bonusId}, {"guid", "restored"}, {"version", step}, {"lines", LINES}});
    bonus.set("restore", restore);
    patchReply("bets", Value::object({{"bonus", bonus}}));
}

// The run's counters are left alone, as the next scripted spin or restore sets them.
void FeatureTest::forgetScript() {
    script().clear();
    scriptedBalance_.reset();
}

std::vector<int> FeatureTest::stepsSent() {
    std::vector<int> steps;
    for (const UrlVariables& request : requests("bonus"))
        steps.push_back(request["version"].integer());
    return steps;
}

void FeatureTest::press(std::string_view button, Seconds limit) {
    waitFor([&] { return canTap(button); }, button, limit);
    tap(button);
}

void FeatureTest::tapReels() {
    send(MessagesVO::FROM_CLIENT_REELS_CLICKED);
}

void FeatureTest::startAutoSpins(int count) {
    runUntilIdle();
    slotServer().SetAutoStart(count);
    send(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_AUTOSPIN);
}

void FeatureTest::beginFreeSpins() {
    spin();
    press("btnStart");
}

// The limit is generous because a whole run of free spins may play before the button shows. The
// amounts then get time to finish counting before the tap.
void FeatureTest::finishFreeSpins() {
    waitFor([this] { return isVisible("BtnNext"); }, "the results of the free spins", 600s);
    runFor(COUNTING_TIME);
    tap("BtnNext");
}

std::string FeatureTest::fieldText(std::string_view thing, std::string_view path) {
    const auto found = sim::findVisible(sim().stage(), thing);
    if (found.empty() || !found.back()->as<Container>())
        throw Error(sim::explainMiss(sim().stage(), thing));
    return found.back()->as<Container>()->child<TextField>(path).text();
}

double FeatureTest::fieldAmount(std::string_view thing, std::string_view path) {
    std::string text = replaceAll(fieldText(thing, path), COIN_SIGN, "");
    std::erase(text, ',');
    return toNumber(text);
}

// Searches backwards from the newest event and stops at the latest start of a game, so events of
// an earlier game are not found. The space after the type keeps a longer type with the same
// beginning from matching.
std::optional<std::string> FeatureTest::lastEventOf(std::string_view type) const {
    const auto gameStart = std::find(lobbyEvents.rbegin(), lobbyEvents.rend(), ClientReceiveMsgVO::GAME_INITIALIZED);
    const auto isOfType = [&](const std::string& event) { return event.starts_with(concat(type, " ")); };
    const auto found = std::find_if(lobbyEvents.rbegin(), gameStart, isOfType);
    return found == gameStart ? std::nullopt : std::optional(found->substr(type.size() + 1));
}

// Waiting for idle is not enough, since amounts may still be counting up. The lobby's balance is
// compared only if the running game has sent one.
void FeatureTest::expectSettled() {
    runUntilIdle();
    runFor(COUNTING_TIME);
    const double expected = scriptedBalance_.value_or(standIn().balance());
    EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), expected);
    if (const auto told = lastEventOf(ClientReceiveMsgVO::BALANCE_UPDATE)) {
        EXPECT_EQ(toNumber(*told), expected) << "in the lobby";
    }
    EXPECT_FALSE(Checker::isAnyFreeRotationActive() || Checker::hasRespin() || shared().isLockBalance);
    EXPECT_NE(lastEventOf(ClientReceiveMsgVO::DISABLE_BUY_BUTTON), "true") << "the buy button is still locked";
}

} // namespace solvenna::test
