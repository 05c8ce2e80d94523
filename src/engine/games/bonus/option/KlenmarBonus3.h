// Klenmar's dog wheel: the server chooses one of eight runs of free spins at once. The player picks a dog, which only
// chooses the scene, and starts a wheel that stops on the won run; its caption fades in, and the free spins follow.
// Two of the runs have only dogs on the spinning reels.
#pragma once

#include "engine/games/bonus/option/ServerChosenOption.h"

namespace solvenna::engine {

class KlenmarBonus3 final : public ServerChosenOption {
public:
    explicit KlenmarBonus3(Clip& scene);

private:
    void setUp() override;

    Clip& container() const { return scene().child<Clip>("mcContainer"); }
    void enableDogs();
    void chooseDog(const std::string& name);
    void startWheel();
    void onStopped();
    void handOver();
};

} // namespace solvenna::engine
