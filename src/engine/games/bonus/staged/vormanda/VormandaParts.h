// The three parts of VormandaBonus: the board whose picks collect items of three colours, the three wheels that the
// colours' counts arm, and the results with the collect button.
#pragma once

#include "engine/games/blocks/BaseContainer.h"
#include "engine/games/bonus/staged/CollectedItemRow.h"
#include "engine/games/bonus/staged/KindTarget.h"
#include "engine/games/bonus/staged/MultiWheelSet.h"

#include <array>
#include <optional>

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

class SimpleWinText;

namespace vormanda {

inline constexpr int WHEELS_COUNT = 3;
using ColourCounts = std::array<int, WHEELS_COUNT>;

/// What the wheels won, as the results part shows it.
struct WheelResults {
    ColourCounts selectedArrows{};
    double blueWin = 0;
    double redWin = 0;
    double yellowWin = 0;
    double coins = 0;

    /// From a wheel reply's "data", with the arrows that were lit.
    static WheelResults from(const Value& data, const ColourCounts& arrows);
};

/// How many items of each colour were picked; colours that no wheel has are logged and left out.
ColourCounts countPicked(const Value& data);

using Target = KindTarget;

/// A part on the scene's "mcContainer<i>", with its targets "mcTarget<k>", if it has any.
class BaseContainer : public engine::BaseContainer {
public:
    BaseContainer(Clip& scene, int index);

    void init() override;

protected:
    Clip& part() const { return *part_; }
    int targetCount() const { return static_cast<int>(targets_.size()); }
    Target& target(int index) const { return *targets_.at(index); }
    /// The target has taken its click.
    virtual void onPick(int index) { clickHandler(index); }

private:
    Ref<Clip> part_;
    std::vector<Ref<Target>> targets_;
};

class ItemsPartContainer final : public BaseContainer {
public:
    ItemsPartContainer(Clip& scene, const Value& reply);

    void init() override;
    void gotResponse(const Value& reply) override;
    void showOther() override;
    void restore(const Value& record) override;

private:
    void onPick(int index) override;
    void showPicks(int count);
    /// Shows the picked item, then goes on; an item that the board cannot show is logged and skipped.
    void showPicked(const Value& reply);

    Ref<CollectedItemRow> collected_;
    Ref<Clip> panel_;
    Ref<BitmapTextField> picksText_;
    int picks_ = 0;
};

class WheelsPartContainer final : public BaseContainer {
public:
    WheelsPartContainer(Clip& scene, const Value& reply, std::optional<WheelResults>& results);

    void init() override;
    void showed() override { askForTheWheels(); }
    void restore(const Value& /*record*/) override { askForTheWheels(); }
    void gotResponse(const Value& reply) override;

private:
    void askForTheWheels();
    void lightArrows();
    void onWheelsStopped();

    std::optional<WheelResults>& results_;
    Ref<MultiWheelSet> wheels_;
    ColourCounts arrows_{};
};

class ResultsPartContainer final : public BaseContainer {
public:
    ResultsPartContainer(Clip& scene, const std::optional<WheelResults>& results, double bet);

    void init() override;
    void showed() override;
    void update() override;

private:
    void showText(std::string_view name, std::string text);

    const std::optional<WheelResults>& results_;
    double bet_;
    std::vector<Ref<BitmapTextField>> texts_;
    Ref<CollectedItemRow> collected_;
    std::vector<Ref<SimpleWinText>> counters_;
    Connection collect_;
};

} // namespace vormanda
} // namespace solvenna::engine
