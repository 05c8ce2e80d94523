// A pick game in two parts on one scene. On the first board the player picks once: the reply gives the number of
// picks of the second part ("data.count"), and the board turns over. On the second board each pick shows a money
// value, until the server says "finish"; the board then turns over and the outro pays the sum on collect.
//
// The games of this family differ in their sounds and in a few touches, which are a `TwoPartRules` row each, and in the
// steps that they do in their own way:
//
//     class OstrivalBonus final : public TwoPartPickGame {
//     public:
//         explicit OstrivalBonus(Clip& scene) : TwoPartPickGame(scene, OSTRIVAL_RULES) {}
//     };
#pragma once

#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/bonus/staged/StagedBonusGame.h"

#include <optional>

namespace solvenna::engine {

class IWinText;

struct TwoPartSounds {
    std::string ambient = "bonus_ambient";
    std::string intro = "bonus_intro";
    std::string outro = "bonus_outro";
    std::string win = "bonus_win";
    /// Empty for none.
    std::string changeLevel = "bonus_change_level";
    /// The reply to the first board's pick has the win sound too.
    bool winOnFirstReply = true;
};

struct TwoPartRules {
    TwoPartSounds sounds;
    /// The second board shows its values in bets, its total as a plain number, and the outro the bet and the coins.
    bool countsInBets = false;
    /// A target's child that shows the target's own picture, where it has one; empty for none.
    std::string_view doorPictures = {};
    /// The first board's child that plays while it waits for the pick; empty for none.
    std::string_view highlights = {};
    /// What the scene may lack. A target without "mcText.txtValue" shows its value as a picture of "mcText".
    OptionalArt art{};
    /// A reply that names a target outside the board is logged with this prefix; with none, it is not logged.
    std::optional<std::string> wrongIdPrefix = "";
};

class TwoPartPickGame : public StagedBonusGame {
public:
    void update() override;

protected:
    static constexpr int FIRST_PART = 0;
    static constexpr int SECOND_PART = 1;

    TwoPartPickGame(Clip& scene, TwoPartRules rules);

    /// Where a resumed game rests: the first board's shown label on the first part, else the scene's last frame.
    virtual Frame resumedFrame(int part) const;

private:
    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;
    bool hudComesBack() const override { return true; }
    void onReply() override;
    void proceed() override;
    Ref<BaseContainer> createPart(int index) override;

    void initBase();
    void playPartIntro();
    void showOutro();
    void collect();

    TwoPartRules rules_;
    int countPicks_ = 0;
    Ref<Clip> popup_;
    Ref<IWinText> popupWin_;
};

} // namespace solvenna::engine
