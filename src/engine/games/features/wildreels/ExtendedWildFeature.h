// Free spins in which whole reels stand wild: the variant of the run, its bonus id, names the reels, and a tall wild
// covers each of them from the run's start to its end. The server counts the wilds; the feature only shows them, keeps
// the covered reels quiet and out of the win display and, in some games, leaves the tall wild on the reels as symbols
// when the run ends. A game's own class is its row of `ExtendedWildRules`.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/WildReelCover.h"
#include "engine/slot/features/FeatureContext.h"

#include <span>

namespace solvenna::engine {

struct ExtendedWildRules {
    static constexpr std::string_view MC_EXTENDED_WILD = "ExpandingWild_loop";
    static constexpr std::string_view MC_EXTENDED_WILD_INTRO = "WildExtended_intro";
    static constexpr int BONUS_GIFT_SPINS_ID = 10;

    /// The wild reels of the variants, each as its reel digits counted from 0 at the left, the first for this id.
    int firstBonusId = 0;
    std::span<const std::string_view> wildReels;

    /// Played once before the standing clip, when given.
    std::string_view intro = {};
    /// What stands over a reel, on the app and on the web build.
    std::string_view standing = MC_EXTENDED_WILD;
    std::string_view standingOnWeb = MC_EXTENDED_WILD;

    /// Every wild reel is muted, also the middle one in turbo and one whose clip is missing, and a turbo switch
    /// changes nothing. Otherwise in turbo the middle reel keeps its stop sound, and an uncovered reel keeps it too.
    bool mutesEveryWildReel = false;
    /// A muted reel is hidden under its cover, and every reel is shown again at the end.
    bool hidesReels = false;
    /// Answers whether a reel may show a fire, a highlight or an expanding symbol: not under a cover.
    bool answersReelQuery = false;

    /// Above 0, the cells of the wild reels show this id plus their row once the run is over.
    int endSymbol = 0;

    /// Shows the wild reels before the free spins, when a bonus game has chosen them.
    const Message<>* setWilds = nullptr;
};

class ExtendedWildFeature : public CModule {
public:
    void init() override {}
    int ProcessMessage(const Envelope& msg) override;

    const WildReelCover& covers() const { return covers_; }
    bool isShown() const { return _isWildsShowed; }

protected:
    ExtendedWildFeature(const ExtendedWildRules& rules, const FeatureContext& context);

    // The steps in which a game differs.

    /// The spins that show nothing, whatever their id: by default the lobby's gift spins.
    virtual bool isGift() const;
    /// At the end of a run: the end symbols are written, and `quieten` lets the covered reels sound again. By default
    /// the symbols come first.
    virtual void leaveEndSymbols(const std::function<void()>& quieten);

    void writeEndSymbols();

private:
    /// The row of the current bonus id, empty for an id without one.
    std::string_view wildReelsOfBonus() const;
    void addWilds();
    void coverReel(int reel);
    bool keepsSoundInTurbo(int reel) const;
    void rebuildSilentReels() const;
    void endRun();

    ExtendedWildRules rules_;
    CSlots& reelsView_;
    WildReelCover covers_;
    bool _isWildsShowed = false;
};

} // namespace solvenna::engine
