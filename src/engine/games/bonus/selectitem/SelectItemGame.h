// The games in which the player picks one of the items that stand over the reels that held the bonus symbols: the
// server names the kind of free spins and their number, the item plays its win while a result shows both, and the
// free spins start. A game is a row of `SelectItemRules` and the steps that it does in its own way:
//
//     class QuimbrelBonus final : public SelectItemGame {
//     public:
//         explicit QuimbrelBonus(Clip& scene) : SelectItemGame(scene, QUIMBREL_RULES) {}
//
//     private:
//         void onPicked() override { stopMusic(); }
//     };
#pragma once

#include "engine/games/blocks/ReelWindowItems.h"
#include "engine/games/bonus/selectitem/SelectItem.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

struct SelectItemRules {
    /// From the end of the chosen item's win to the hand-over, which takes it as its delay too.
    Seconds delayRunFs = 3s;
};

class SelectItemGame : public BonusGame {
protected:
    SelectItemGame(Clip& scene, const SelectItemRules& rules) : BonusGame(scene), rules_(rules) {}

    std::vector<std::string> bonusSounds() const override { return {SOUND_INTRO, SOUND_OUTRO, SOUND_LOOP}; }
    void onInit() override;
    /// A resumed game has nothing of its own to resume: it starts afresh on the spin's bonus symbols.
    void Restore(const Value& /*document*/) override { onInit(); }

    // The steps that a game does in its own way.

    /// The intro sound; the loop starts when the first item has entered its loop.
    virtual void startSounds();
    /// An item that was not chosen: it stops on "stop" as it turns grey.
    virtual void grayOut(selectitem::Item& item) { item.makeGray(false); }
    /// The pick's request is about to go.
    virtual void onPicked() {}
    /// The reply named the kind of the free spins.
    virtual void onVariant(int /*variant*/) {}
    /// The free spins are about to be handed over.
    virtual void beforeHandOver() {}

    static constexpr const char* SOUND_INTRO = "bonus_intro";
    static constexpr const char* SOUND_LOOP = "bonus_loop";

private:
    static constexpr const char* SOUND_OUTRO = "bonus_outro";
    static constexpr const char* ITEM_PREFIX = "item_";
    static constexpr const char* RESULT_CLASS = "mc_result";
    /// Reel 3, counted from 0, whose item shows whatever the spin held.
    static constexpr int ALWAYS_SHOWN_REEL = 2;

    std::vector<int> bonusPositions() const;
    void addItems();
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
