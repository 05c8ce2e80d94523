/*
 * Lets the DJ and the music follow each answer, then stops the feature sounds and sets the DJ
 * idling again once the stage is won.
 */
#include "engine/games/bonus/ladder/TrevaldeBonus4.h"

#include "engine/Tweens.h"
#include "engine/games/bonus/ladder/LadderRows.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

TrevaldeBonus4::TrevaldeBonus4(Clip& scene) : StageLadder(scene, ladder::TREVALDE) {}

void TrevaldeBonus4::onSetUp() {
    dj_ = addPart<DJ>(scene().child<Clip>("mcDJ"));
}

void TrevaldeBonus4::onAnswer(double value) {
    const bool lost = value < 0;
    dj_->play(lost ? DJ::BAD : DJ::GOOD);
    playInGroup(CSoundsList::GROUP_FEATURE, lost ? "lose" : "win");
    // `step` already counts this pick: a win that makes it 3 loops the background, "level1" and
    // "level2" with "level3" on top. The copy keeps this answer's number through the delay.
    const int next = step;
    delayedCall(this, DELAY_MUSIC_MIX,
                [this, next, lost] { mixMusic(next - 1, lost ? std::string("bad") : concat("level", next)); });
}

void TrevaldeBonus4::mixMusic(int layers, const std::string& sample) const {
    stopEffects();
    stopMusic();
    playMusic(rules().background, true);
    for (int layer = 1; layer <= layers; ++layer)
        playEffect(concat("level", layer), true);
    playEffect(sample, true);
}

void TrevaldeBonus4::onStageWon() {
    host().SoundStopGroup(CSoundsList::GROUP_FEATURE);
    dj_->play(DJ::IDLE);
}

} // namespace solvenna::engine
