// The decoy-reveal games whose items are numbered clips that play their states from labels: the picked one shows the
// won count, and after a while all the others show their decoys at once, greyed, while the outro plays.
#pragma once

#include "engine/games/bonus/decoy/DecoyItem.h"
#include "engine/games/bonus/decoy/DecoyReveal.h"

namespace solvenna::engine {

struct ItemDecoyRules {
    DecoyRevealRules reveal;
    /// The items are the scene's children of this name followed by 0, 1 and so on.
    std::string_view prefix;
    DecoyItemLook look;
    /// The scene stands still while the player picks.
    bool stopsScene = false;
};

/// The sounds of the games of this kind.
inline constexpr std::string_view ITEM_DECOY_SOUNDS[] = {"introSound", "bgSound", "outroSound", "winSound"};

class ItemDecoyGame : public DecoyReveal {
protected:
    ItemDecoyGame(Clip& scene, const ItemDecoyRules& rules) : DecoyReveal(scene, rules.reveal), rules_(rules) {}

    /// What an item shows for a count of free spins.
    virtual std::string captionOf(int count) const = 0;

private:
    int setUp() override;
    void showWon(int index, int count) override;
    void showDecoy(int index, int value) override;
    void onRevealed() override;

    ItemDecoyRules rules_;
    std::vector<Ref<DecoyItem>> items_;
};

} // namespace solvenna::engine
