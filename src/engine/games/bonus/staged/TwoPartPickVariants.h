// The members of the two-part pick family, each a row of TwoPartRules.
#pragma once

#include "engine/games/bonus/staged/TwoPartPickGame.h"

namespace solvenna::engine {

inline constexpr std::string_view VALUE_PICTURES_ART[] = {"mcText.txtValue"};
inline const TwoPartRules BRIMVOLT_RULES{.art = {VALUE_PICTURES_ART}};

/// Its second board counts in bets, its targets have pictures of their own, and a resumed game rests on the second
/// board.
inline constexpr std::string_view GLIMWHORL_ART[] = {"mcText.txtValue", "txtTotalWin", "txtCoins", "txtBet", "mcDoors"};
inline const TwoPartRules GLIMWHORL_RULES{.countsInBets = true, .doorPictures = "mcDoors", .art = {GLIMWHORL_ART}};

/// Its own sounds, a highlight on the first board, and a value that is always a text.
inline const TwoPartRules OSTRIVAL_RULES{
    .sounds = {.ambient = "bonusbg",
               .intro = "intro",
               .outro = "outro",
               .win = "win",
               .changeLevel = {},
               .winOnFirstReply = false},
    .highlights = "mcHighlights",
    .wrongIdPrefix = std::nullopt,
};

class BrimvoltBonus final : public TwoPartPickGame {
public:
    explicit BrimvoltBonus(Clip& scene) : TwoPartPickGame(scene, BRIMVOLT_RULES) {}
};

class GlimwhorlBonus final : public TwoPartPickGame {
public:
    explicit GlimwhorlBonus(Clip& scene) : TwoPartPickGame(scene, GLIMWHORL_RULES) {}

private:
    /// On the second board's shown label, whatever the step.
    Frame resumedFrame(int /*part*/) const override { return Frame(parts().shownLabel(SECOND_PART)); }
};

class OstrivalBonus final : public TwoPartPickGame {
public:
    explicit OstrivalBonus(Clip& scene) : TwoPartPickGame(scene, OSTRIVAL_RULES) {}
};

} // namespace solvenna::engine
