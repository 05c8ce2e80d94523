// The games that open their free spins by showing which symbol the server has made an extra wild for them. One request
// names the symbol, an animation shows it, and the free spins get 10 spins, or as many as a resumed bonus says. A game
// is a row of `ExtraWildRules`:
//
//     class HaskivoBonus final : public ExtraWildGame {
//     public:
//         explicit HaskivoBonus(Clip& scene) : ExtraWildGame(scene, HASKIVO_RULES) {}
//     };
#pragma once

#include "engine/games/bonus/extrawild/WildAnimations.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

struct ExtraWildRules {
    enum class Animation {
        /// The player starts a changer that steps through the symbols: `SymbolChanger`.
        Changer,
        /// A reveal runs by itself: `WildReveal`.
        Reveal,
    };

    Animation animation;
    /// The group of the intro sound.
    int introGroup;
    /// The symbol becomes the bonus options, where the game's free-spin feature reads it.
    bool storesWild;
    /// With it, the scene hides this long after the animation and the free spins start by themselves. Without it
    /// they are offered at once, and the host stays until their first spin.
    std::optional<Seconds> delayBeforeFreeSpins;
    /// A resumed game shows its scene at once, also when it goes straight on to the free spins.
    bool showsSceneOnResume;
};

class ExtraWildGame : public BonusGame {
public:
    static constexpr int GET_ADDITIONAL_WILD_STEP = 0;
    static constexpr int EMPTY_REQUEST_PARAM = 1;
    static constexpr int FREE_SPINS = 10;
    static constexpr const char* SOUND_INTRO = "bonusGameIntro";

protected:
    ExtraWildGame(Clip& scene, const ExtraWildRules& rules) : BonusGame(scene), rules_(rules) {}

    std::vector<std::string> bonusSounds() const override;
    void onInit() override;
    void Restore(const Value& document) override;

private:
    void startAnimation();
    void onReply(const Value& reply);
    void onAnimationFinished();
    void handOver();
    void resumeFreeSpins(const Value& bonus);

    const ExtraWildRules& rules_;
    WildAnimation* animation_ = nullptr;
    int spins_ = FREE_SPINS;
    bool fromBonus_ = true;
};

} // namespace solvenna::engine
