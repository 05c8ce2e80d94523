#include "engine/games/slotgame/bonus/pick/LevelPickGame.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

void LevelPickBase::sendRequest(int number) {
    scene().setInputEnabled(false);
    host().GetBonusData(number, step, [this, number](const Value& answer) {
        level_ = LevelReply::from(answer);
        step = level_.next;
        const LevelItem* picked = level_.item(number);
        if (picked == nullptr)
            logLine(concat("The bonus answer does not list the picked item ", number));
        onAnswer(picked);
    });
}

void LevelPickBase::resume(const Value& document) {
    level_ = LevelReply::restoredFrom(document);
    step = level_.next;
    total_ = level_.sum;
}

void LevelPickBase::takeWin() {
    win = level_.sum;
    balance = level_.balance;
}

void LevelPickBase::playIntroThenBackground() {
    host().SoundPlayInGroup2(CSoundsList::GROUP_BG, INTRO, [this] { playBackground(); });
}

void LevelPickBase::playBackground() {
    host().SoundPlayInGroup(CSoundsList::GROUP_BG, BACKGROUND, true);
}

void LevelPickBase::playEffect(std::string_view name) {
    host().SoundPlayInGroup(CSoundsList::GROUP_BONUS_GAME, name);
}

} // namespace solvenna::engine
