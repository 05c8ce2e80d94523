// A target that opens in the same way for every prize, and leaves the kind to its child "mcWinType".
#pragma once

#include "engine/games/blocks/BoardTarget.h"

namespace solvenna::engine::renquish {

class Target final : public BoardTarget {
public:
    Target(Clip& clip, int index);

    void showResult(double value, int winType, Callback callback, bool isOther) override;

private:
    std::string getWinTypeString(int /*winType*/) const override { return {}; }
    void showPrizeIfPresent();

    LabelRun prizeRun_;
    std::string caption_;
    Connection prizeWatch_;
};

} // namespace solvenna::engine::renquish
