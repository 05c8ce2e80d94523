// Olvistre's six socks: an intro pop-up, one pick, and the other socks show the runs of free spins that they might have
// held before the free spins begin.
#pragma once

#include "engine/games/bonus/decoy/DecoyReveal.h"

namespace solvenna::engine {

class OlvistreBonus2 final : public DecoyReveal {
public:
    explicit OlvistreBonus2(Clip& scene);

    static constexpr const char* COUNT_ERROR = "FREESPIN COUNT ERROR";

private:
    int setUp() override;
    void onPicked(int index) override;
    int spinsOf(const Value& data) const override;
    void showWon(int index, int count) override;
    void showDecoy(int index, int value) override;
    void beforeHandOver() override { stopMusic(); }

    void prepareSock(Clip& sock);
    void offerSocks();
    static void glow(Clip& sock, bool shown);
    void showCount(Clip& sock, std::string_view holder, int count);

    std::vector<Clip*> socks_;
};

} // namespace solvenna::engine
