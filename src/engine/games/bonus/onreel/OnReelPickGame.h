// The pick games played on the stopped reels: each bonus symbol of the window, up to five, becomes an item in its cell
// and hides the reel symbol under it, and the other cells go, so that the rest of the reels stays in view. The wins go
// into the HUD's win text, and the exit collects them and shows the reel symbols again.
//
// KlenmarBonus2 counts its steps and ends with an outro sound; TuvessleBonus2 sends version 0 throughout and ends 1 s
// after its last caption.
#pragma once

#include "engine/games/blocks/ReelWindowItems.h"
#include "engine/games/bonus/onreel/ReelSymbol.h"
#include "engine/slot/bonus/BonusGame.h"

namespace solvenna::engine {

class OnReelPickGame : public BonusGame {
public:
    static constexpr int COUNT_REELS = 5;
    static constexpr int COUNT_CELLS = 3;
    static constexpr int ID_SYMBOL = 1;
    static constexpr std::size_t MAX_ITEMS = 5;

    OnReelPickGame(Clip& scene, const ReelSymbolLook& look);

protected:
    /// Lays the items over the bonus symbols of this window, and shows the scene.
    void buildItems(const std::vector<int>& window, const std::string& itemChild);
    virtual void pick(int number) = 0;

    ReelWindowItems<ReelSymbol>& items() { return items_; }
    /// The amount of an item as it is shown.
    static std::string captionOf(double value);
    /// Collects the wins, pays, and shows the reel symbols again. Once.
    void exit();

private:
    const ReelSymbolLook& look_;
    ReelWindowItems<ReelSymbol> items_;
    bool exited_ = false;
};

class KlenmarBonus2 final : public OnReelPickGame {
public:
    explicit KlenmarBonus2(Clip& scene);

private:
    std::vector<std::string> bonusSounds() const override { return {"bonusbg", "intro", "outro", "win"}; }
    void onInit() override;
    void Restore(const Value& document) override;
    void pick(int number) override;
    void onAnswer(const Value& answer);
    void reveal();
    void outro();

    void build();

    bool blockClick_ = false;
    int picked_ = 0;
    Value result_;
};

class TuvessleBonus2 final : public OnReelPickGame {
public:
    static constexpr Seconds DELAY_SHOW_RESULTS = 1s;

    explicit TuvessleBonus2(Clip& scene);

private:
    std::vector<std::string> bonusSounds() const override { return {"bonusbg", "intro", "win"}; }
    void onInit() override;
    void Restore(const Value& /*document*/) override { onInit(); }
    void pick(int number) override;
    void onAnswer(const Value& answer);
    void exitLater();

    Connection pendingExit_;
};

} // namespace solvenna::engine
