// Trevalde's strip of options: the server chooses one of four runs of free spins and three coin prizes at once. The
// player starts the strip and stops it; it comes to rest with the server's option under the highlight, and the prize's
// pop-up leads into the free spins, with some symbols left off the spinning reels, or pays the coins.
#pragma once

#include "engine/games/bonus/option/ServerChosenOption.h"
#include "engine/games/bonus/option/trevalde/OptionsMover.h"

namespace solvenna::engine {

class TrevaldeBonus2 final : public ServerChosenOption {
public:
    explicit TrevaldeBonus2(Clip& scene);

private:
    void setUp() override;
    void onChosen(const Value& reply) override;

    void start();
    void offerStop();
    void stop();
    void playHighlight();
    void openPopup();
    void exit();
    /// An option of free spins; the rest pay coins.
    bool isFreeSpins() const;

    Ref<trevalde::OptionsMover> mover_;
};

} // namespace solvenna::engine
