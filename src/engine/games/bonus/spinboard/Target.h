// A target of a free-spin board. Its art tells the kind of prize; the amounts show on the status bar only.
#pragma once

#include "engine/games/blocks/BoardTarget.h"

namespace solvenna::engine::spinboard {

class Target : public BoardTarget {
public:
    static constexpr int WIN_TYPE_MULTIPLIER = 2;
    static constexpr int WIN_TYPE_FREESPINS = 4;
    static constexpr int WIN_TYPE_COLLECT = 8;

    Target(Clip& clip, int index, std::string hitArea)
        : BoardTarget(clip, index, {"_multiplier", "_freespins", "_collect"}, std::move(hitArea)) {}

private:
    std::string getWinTypeString(int winType) const override {
        if (winType == WIN_TYPE_MULTIPLIER)
            return "_multiplier";
        return winType == WIN_TYPE_COLLECT ? "_collect" : "_freespins";
    }
};

} // namespace solvenna::engine::spinboard
