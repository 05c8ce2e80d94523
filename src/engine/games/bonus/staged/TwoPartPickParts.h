// The boards of a TwoPartPickGame and their targets.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/blocks/PickTarget.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class IWinText;

namespace twopart {

/// What a board needs to know of its game's rules.
struct BoardStyle {
    OptionalArt art{};
    std::optional<std::string> wrongIdPrefix;
    std::string_view highlights;
    /// Above 0 for a second board that shows its values in bets.
    double bet = 0;
    bool countsInBets = false;
    std::string_view doorPictures;
};

/// A target turns over to "good" when picked and to "show_other" when passed over, and writes its value in "mcText" at
/// the first frame labelled "txt" or "show_other" on the way.
class Target final : public PickTarget {
public:
    Target(Clip& clip, int index, OptionalArt art);

    void showResult(double value, Callback onEnd, bool isOther);

private:
    void writeValue(double value);

    OptionalArt art_;
    /// The value is written as the clip leaves its text frame, one frame after it arrives there.
    Connection valueWrite_;
};

/// A board on "mcContainer<part>" and its targets "mcTarget<k>", which take picks from the start.
class BaseContainer : public engine::BaseContainer {
public:
    BaseContainer(Clip& scene, int part, BoardStyle style);

    void init() override;

protected:
    Clip& board() const { return *board_; }
    const BoardStyle& style() const { return style_; }
    int targetCount() const { return static_cast<int>(targets_.size()); }
    Target& target(int index) const { return *targets_.at(index); }
    bool isOnBoard(int index) const { return index >= 0 && index < targetCount(); }

private:
    Ref<Clip> board_;
    BoardStyle style_;
    std::vector<Ref<Target>> targets_;
};

class FirstPartContainer final : public BaseContainer {
public:
    FirstPartContainer(Clip& scene, BoardStyle style) : BaseContainer(scene, 0, style) {}

    void init() override;
    void showed() override;
    void gotResponse(const Value& reply) override;

private:
    void showOther();
};

class SecondPartContainer final : public BaseContainer {
public:
    SecondPartContainer(Clip& scene, BoardStyle style, int picks) : BaseContainer(scene, 1, style), picks_(picks) {}

    void init() override;
    void update() override;
    void restore(const Value& record) override;
    void gotResponse(const Value& reply) override;

private:
    void showOther();
    void showPicks();
    void showTotal(bool atOnce);
    /// As the target shows it.
    double shown(double value) const;

    int picks_;
    double totalWin_ = 0;
    Ref<BitmapTextField> picksText_;
    Ref<IWinText> totalCounter_;
    Ref<BitmapTextField> totalText_;
};

} // namespace twopart
} // namespace solvenna::engine
