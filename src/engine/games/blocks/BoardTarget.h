// A target of a PickBoard. Its art has two runs for each kind of prize, "win" + suffix for the one that the player
// picked and "lose" + suffix for those that were passed over; each ends on the same label with "_end".
#pragma once

#include "engine/games/blocks/PickTarget.h"

namespace solvenna::engine {

class BoardTarget : public PickTarget {
public:
    /// Plays the prize's run. The callback, which may be empty, comes at its end.
    virtual void showResult(double value, int winType, Callback callback, bool isOther);

protected:
    /// `index` counts from 0. `suffixes` are all that `getWinTypeString` gives.
    BoardTarget(Clip& clip, int index, const std::vector<std::string>& suffixes, std::string hitArea);

    static LabelRun resultRun(std::string_view suffix, bool isOther);

    virtual std::string getWinTypeString(int winType) const = 0;

private:
    static StateTable statesFor(const std::vector<std::string>& suffixes);
};

} // namespace solvenna::engine
