// Shows where the spins that a free spin added came from: a lamp on each add-spin symbol in turn, whose share may fly
// to the counter, or else one pop-up. The run waits meanwhile.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/messages/FeatureMessages.h"

#include <deque>

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CFreeRotationCollectMoveAnimation;

class CFreeSpinsInFreeSpinsFeature final : public CModule, public CFreeSpinsInFreeSpinsFeatureMessages {
public:
    static constexpr std::string_view CONTAINER_CLIP = "CFreeRotationCollectFuture";

    static constexpr Message<> IS_LIVE{"IS_LIVE"};
    /// With the number of added spins.
    static constexpr Message<int> SHOW_WINGS{"SHOW_WINGS"};

    /// The share of the first of `cells` cells: at least 1, and at most half of what the others can spare.
    static int generateAddCountForOneSymbol(int spins, int cells);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    struct Cell {
        int row = 0;
        int reel = 0;
    };

    void addAnim(int spins);
    void findCells();
    void lightNextLamp();
    void placeOnCell(Clip& lamp, Cell cell) const;
    void addBoom();
    void removeLamps();
    void showCollectFreespinPopup();
    void creditAll();
    void checkToStartSpin();

    Ref<Clip> container_;
    Weak<CFreeRotationCollectMoveAnimation> flights_;
    Point flightTarget_;
    /// The cells whose lamps are still to come, and the spins that they will share.
    std::deque<Cell> cells_;
    int spinsToGive_ = 0;
    std::vector<Ref<Clip>> lamps_;
    Ref<Clip> popup_;
    bool collecting_ = false;
};

} // namespace solvenna::engine
