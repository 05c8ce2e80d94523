/*
 * Sets out, as constants, what StageLadder reads to run each game: the board's shape, the items'
 * look, the timing and the sounds. A game's constructor hands its row to the base, which keeps
 * only a reference, as each item does to the row's look, so a row has to outlive the games made
 * from it. Fields left out keep their defaults.
 */
#include "engine/games/bonus/ladder/LadderRows.h"

namespace solvenna::engine::ladder {

namespace {

/// Items, tubes and discs: the roll-out ends where the good run begins.
LadderTargetLook usualLook(std::string hitArea, Seconds greyTime) {
    return {.states = PickTarget::statesWith("good"), .hitArea = std::move(hitArea), .greyTime = greyTime};
}

} // namespace

// Both waits follow a reveal's end: 2 s after the picked item's, then 2 s after the first of the
// others'.
const LadderRules CLABBERT{
    .stages = 4,
    .itemsPerStage = 4,
    .board = "mcUI",
    .itemPrefix = "mcItem",
    .stageInName = true,
    .look = usualLook("hit", 1s),
    .pace = {.othersAfterPicked = 2s, .nextAfterOthers = 2s},
    .sounds = {"bonusbg", "intro", "outro", "win1", "win2", "lose1", "lose2"},
};

// The waits count from the answer: the others come after 1 s and the decision after 1 + 3 = 4 s,
// whether or not a reveal has ended.
const LadderRules SINDRALO{
    .stages = 4,
    .itemsPerStage = 4,
    .board = "mcBonus",
    .itemPrefix = "mcItem",
    .look = {.states = {{PickTarget::OVER, {"over_start", "over_end"}},
                        {PickTarget::OUT, {"over_end", "out_end"}},
                        {PickTarget::GOOD, {"good_start", "good_end"}},
                        {PickTarget::BAD, {"out_end", "bad_end"}}},
             .textLabel = "text",
             .moneyCaption = true,
             .rewind = true},
    .pace = {.othersAfterAnswer = 1s, .nextAfterOthers = 3s},
    .intro = LadderIntro{.showBoard = "showBonus"},
    .outro = "mcPopupOutro",
    .totalInBoard = true,
    .totalText = moneyLadderTotal,
    .sounds = {"bonus_bg", "bonus_intro", "bonus_popup", "bonus_win", "bonus_lose"},
    .introSound = "bonus_intro",
    .background = "bonus_bg",
    .outroSound = "bonus_popup",
};

const LadderRules TUVESSLE{
    .stages = 5,
    .itemsPerStage = 5,
    .board = "mcBonus",
    .itemPrefix = "mcTube",
    .look = usualLook("", 0.5s),
    .pace = {.nextAfterOthers = 2s},
    .intro = LadderIntro{.showBoard = "show_bonus"},
    .outroInBoard = true,
    .totalInBoard = true,
    .totalText = moneyLadderTotal,
    .sounds = {"bonusbg", "intro", "outro", "win", "lose", "bubbles"},
};

// With no pace given both waits are zero, so each step directly follows the end of a reveal.
const LadderRules TREVALDE{
    .stages = 5,
    .itemsPerStage = 5,
    .board = "mcUI",
    .stageFrames = StageFrames::Labelled,
    .itemPrefix = "mcDisc",
    .stageInName = true,
    .look = usualLook("", 0.5s),
    .sounds = {"bonusbg", "intro", "outro", "win", "lose", "bad", "level1", "level2", "level3", "level4", "level5"},
};

} // namespace solvenna::engine::ladder
