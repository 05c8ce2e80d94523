// The games in which the player picks one of the items that stand over the reels that held the bonus symbols: the
// server names the kind of free spins and their number, the item plays its win while a result shows both, and the
// free spins start. A game is a row of `SelectItemRules`:
//
//     class SelvauntBonus final : public SelectItemGame {
//     public:
//         explicit SelvauntBonus(Clip& scene) : SelectItemGame(scene, SELVAUNT_RULES) {}
//     };
#pragma once

#include "engine/games/slotgame/bonus/base/BonusGame.h"
#include "engine/games/slotgame/bonus/selectitem/SelectItem.h"
#include "engine/games/slotgame/features/reelitems/ReelWindowItems.h"

namespace solvenna::engine {

struct SelectItemRules {
    /// The loop starts with the intro sound; otherwise when the first item has entered its loop.
    bool loopWithIntro = false;
    /// The background sounds stop at the click, until the reply's outro.
    bool silentWhilePicked = false;
    /// The chosen kind becomes the spins' bonus id as well.
    bool setsBonusId = false;
    /// From the end of the chosen item's win to the hand-over, which takes it as its delay too.
    Seconds delayRunFs = 3s;
    /// The background sounds stop before the hand-over.
    bool silentAtHandOver = false;
    /// The items that were not chosen go on looping as they turn grey; otherwise they stop on "stop" first.
    bool grayKeepsLooping = false;
};

class SelectItemGame : public BonusGame {
protected:
    SelectItemGame(Clip& scene, const SelectItemRules& rules) : BonusGame(scene), rules_(rules) {}

    std::vector<std::string> bonusSounds() const override { return {SOUND_INTRO, SOUND_OUTRO, SOUND_LOOP}; }
    void onInit() override;
    /// A resumed game has nothing of its own to resume: it starts afresh on the spin's bonus symbols.
    void Restore(const Value& /*document*/) override { onInit(); }

private:
    static constexpr const char* SOUND_INTRO = "bonus_intro";
    static constexpr const char* SOUND_OUTRO = "bonus_outro";
    static constexpr const char* SOUND_LOOP = "bonus_loop";
    static constexpr const char* ITEM_PREFIX = "item_";
    static constexpr const char* RESULT_CLASS = "mc_result";
    /// Reel 3, counted from 0, whose item shows whatever the spin held.
    static constexpr int ALWAYS_SHOWN_REEL = 2;

    std::vector<int> bonusPositions() const;
    void addItems();
    void startSounds();
    selectitem::Item& itemOfId(int id) const;
    void pick(int id);
    void onReply(const Value& reply);
    void showResult(selectitem::Item& chosen);
    void handOver();

    SelectItemRules rules_;
    ReelWindowItems<selectitem::Item> items_;
    int chosen_ = 0;
    int variant_ = 0;
    int spins_ = 0;
};

} // namespace solvenna::engine
