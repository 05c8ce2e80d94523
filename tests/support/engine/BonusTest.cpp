/*
 * Drives a bonus game inside the running slot and checks what it leaves behind. Edits to the
 * game's description come before the start; answers are then queued as replies to "bonus"
 * requests, and the waiting methods run the simulation until a scene appears or the last host is
 * gone. The game is looked up afresh among the engine's modules each time, since hosts come and go
 * during play. Queued answers share their running balance with the scripted spins.
 */
#include "support/engine/BonusTest.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "engine/slot/bonus/BonusGameHolder.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace solvenna::test {

using namespace engine;

namespace {

/// Longer than any pause of a bonus game.
constexpr Seconds AFTERMATH = 15s;

} // namespace

// Adds to the sound list that the game already has, or starts an empty one. Both the list entry
// and the file are written, under the folder that the game itself names.
void BonusTest::addSounds(const std::vector<std::string>& names, Seconds length) {
    editGame([=, this](const Xml& game) {
        const std::string folder = game["game_params"].attribute("sounds").text();
        const std::string listPath = folder + "sounds.json";
        Value list = Value::parse(fileContent(listPath).value_or("{}"));
        for (const std::string& name : names) {
            list.set(name, "mp3");
            addFile(concat(folder, name, ".mp3"), silentMp3(length));
        }
        addFile(listPath, list.toJson());
    });
}

void BonusTest::setBonusAttribute(int bonusId, const std::string& attribute, const Value& value) {
    editGame([=](const Xml& game) {
        for (const Xml& entry : game["bonus_games"].children("game"))
            if (entry.attribute("id").integer() == bonusId)
                entry.setAttribute(attribute, value);
    });
}

// The payment enters the shared balance first, so a balance of 1000 and 70 paid reports 1070, and
// later replies build on it. `members` are set last and can replace "cmd" or "balance".
void BonusTest::answer(const Value& members, double paid, Seconds latency) {
    balance() += paid;
    Value json = Value::object({{"cmd", "bonus"}, {"balance", balance()}});
    for (const auto& [name, value] : members.members())
        json.set(name, value);
    SimulatedReply delayed = SimulatedReply::json(json);
    // Zero keeps the latency that the reply has by default.
    if (latency > 0s)
        delayed.latency = latency;
    reply("bonus", delayed);
}

void BonusTest::enterBonus() {
    startSpin();
    waitForScene();
}

void BonusTest::resumeBonus(const std::string& config, int bonusId, int step, const Value& restore) {
    scriptRestore(bonusId, step, restore);
    start(config);
    waitForScene();
}

// An error event also ends the wait, so a refused bonus fails at once with its message instead of
// running into the time limit.
void BonusTest::waitForScene() {
    const auto hasFailed = [this] { return !eventsOf(ClientReceiveMsgVO::ERROR).empty(); };
    waitFor([&] { return (findBonusGame() && scene().stage()) || hasFailed(); }, "the bonus game's scene");
    if (hasFailed())
        throw Error(concat("the bonus did not start: ", join(eventsOf(ClientReceiveMsgVO::ERROR), "; ")));
}

void BonusTest::waitForExit(Seconds limit) {
    waitFor([this] { return !findModule<BonusGameHolder>(); }, "the end of the bonus", limit);
}

// The weak pointer lets the game die while the test watches it. Activity is counted after the
// unload, so what closing itself sends or plays is not held against the game; anything in the 15
// seconds after it is.
void BonusTest::leave() {
    const Weak<BonusGame> game = findBonusGame();
    unload();
    const auto activity = [this] { return std::pair(sim().network().requests().size(), playedSounds.size()); };
    const auto before = activity();
    runFor(AFTERMATH);
    EXPECT_FALSE(game) << "the bonus game is still alive";
    EXPECT_EQ(activity(), before) << "a request was sent or a sound started after leaving";
    EXPECT_THAT(playingSounds(), testing::IsEmpty());
}

// Three steps make three rounds: 1, then 1 2, then 1 2 3. Each round starts the slot anew, so the
// steps must queue their own replies; those left unused are dropped before the next round.
void BonusTest::leaveAfterEachOf(const std::vector<Callback>& steps) {
    for (int count = 1; count <= countOf(steps); ++count) {
        SCOPED_TRACE(concat("leaving after step ", count));
        for (int index = 0; index < count; ++index)
            at(steps, index, "the steps")();
        leave();
        forgetScript();
    }
}

// Hosts that already have a successor are skipped, and of the others the last child wins. The
// result can be null even with a host present, if that host has no game.
BonusGame* BonusTest::findBonusGame() {
    BonusGame* newest = nullptr;
    for (const auto& module : theEngine().ModuleManager()->children())
        if (const auto* host = module.as<BonusGameHolder>(); host && !host->hasSuccessor())
            newest = host->game();
    return newest;
}

BonusGame& BonusTest::bonusGame() {
    if (BonusGame* game = findBonusGame())
        return *game;
    throw Error("no bonus game is running");
}

std::string BonusTest::sceneText(std::string_view path) {
    return scene().child<TextField>(path).text();
}

std::vector<std::string> BonusTest::textsContaining(std::string_view part) {
    std::vector<std::string> texts;
    for (const TextField* field : runtime().stage().descendants<TextField>())
        if (field->text().find(part) != std::string::npos)
            texts.push_back(field->text());
    return texts;
}

void BonusTest::expectNothingWonAndLeave(std::string_view winText, std::string_view shown, std::string_view button) {
    EXPECT_EQ(sceneText(winText), shown);
    EXPECT_THAT(textsContaining("NaN"), testing::IsEmpty());
    press(button);
    waitForExit();
    expectSettled();
}

std::vector<std::string> BonusTest::choicesSent() {
    std::vector<std::string> choices;
    for (const UrlVariables& request : requests("bonus"))
        choices.push_back(concat(request["options"], "@", request["version"]));
    return choices;
}

// Channels know sounds by their full names, which are cut down to asset names for comparison.
std::vector<std::string> BonusTest::playingSounds() {
    std::vector<std::string> names;
    for (const auto& channel : sim().audio().channels())
        names.push_back(ResourcesManager::createAssetName(channel->sound().name()));
    return names;
}

} // namespace solvenna::test
