// The pop-up that closes a run of free spins. It counts up the wins, and on Next removes the free-spin mode and moves
// the total into the balance.
#pragma once

#include "engine/basecore/CModule.h"
#include "platform/core/Value.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CFreeRotationResults final : public CModule {
public:
    static constexpr Message<> IS_LIVE{"IS_LIVE"};

    /// Of `doc` it reads "gamewin", the win that started the run, and "summ", the total with that win.
    explicit CFreeRotationResults(const Value& doc, bool isGiftRotations = false, int bonusId = 0);

    /// Ends the mode, shows the balance and tells the lobby. Also for a feature with a results pop-up of its own.
    static void payOut(CModule& sender);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    void ShowResult();
    void showAmount(std::string_view fieldName, double amount);
    std::string getFreespinsEndSoundName() const;
    void onContinue();
    void StartDestroy();

    double baseWin_;
    double totalWin_;
    bool isGift_;
    int bonusId_;
    Ref<Clip> popup_;
    bool IsDestroying = false;
};

} // namespace solvenna::engine
