/*
 * Carries a player's choice from the present part to the server and the reply back to that part.
 * The hooks given in makePart are the part's way into the game: a choice locks the input and sends
 * a request, and a reply shown in full leads to proceed. The lock set by a request is not lifted
 * here when the reply comes, so the derived game has to unlock.
 */
#include "engine/games/bonus/staged/StagedBonusGame.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace solvenna::engine {

StagedBonusGame::StagedBonusGame(Clip& scene, PartLabels labels)
    : BonusGame(scene), parts_(addPart<PartSwitch>(scene, static_cast<PartFactory&>(*this), std::move(labels))) {}

void StagedBonusGame::update() {
    if (parts_->hasPart())
        parts_->part().update();
}

void StagedBonusGame::request(const Value& options) {
    host().GetBonusData(options, step, this, [this](const Value& reply) {
        // The step and the last reply are updated before onReply and the part run, so both already
        // see the new state.
        ++step;
        lastReply_ = reply;
        onReply();
        if (parts_->hasPart())
            parts_->part().gotResponse(reply);
        else
            onOpeningReply();
    });
}

void StagedBonusGame::sendRequest(const Value& options) {
    scene().setInputEnabled(false);
    request(options);
}

void StagedBonusGame::playPartSound(std::string_view name, bool looped) const {
    if (name.empty())
        stopEffects();
    else
        playEffect(name, looped);
}

void StagedBonusGame::showPart() {
    parts_->part().showed();
    unlock();
}

int StagedBonusGame::partLevel(int count) const {
    const double level = data()["level"].exists() ? data().numberAt("level", NOT_A_NUMBER) : 0;
    // Only whole numbers from 0 to count pass; 2.5 fails the floor test and falls through to the
    // log.
    if (level >= 0 && level <= count && level == std::floor(level))
        return static_cast<int>(level);
    const int present = parts().index() + 1;
    // The reply to a part's last pick leaves it nothing to pick: the game goes on to the next part, or past the last.
    const bool ended = data()["finishLevel"].number() == 1;
    logLine(concat("No part for the level ", data()["level"].toJson(),
                   ended ? ", going on from part " : ", staying on part ", present));
    if (!ended)
        return present;
    // With three parts and finishLevel 1, index 1 is part 2 and leads to 3, while index 2 is part
    // 3 and leads to 0.
    return present < count ? present + 1 : 0;
}

void StagedBonusGame::resumeFrom(const Value& document) {
    step = serverInterface().lastStep;
    lastReply_ = document["bonus"]["restore"];
}

Ref<BaseContainer> StagedBonusGame::makePart(int index) {
    Ref<BaseContainer> part = createPart(index);
    // The hooks are in place before the switch calls init, so a part may use them from there on.
    part->sendRequest = {this, [this](int choice) { sendRequest(optionsFor(choice)); }};
    part->proceed = {this, [this] { proceed(); }};
    part->playSound = {this, [this](std::string_view name, bool looped) { playPartSound(name, looped); }};
    return part;
}

} // namespace solvenna::engine
