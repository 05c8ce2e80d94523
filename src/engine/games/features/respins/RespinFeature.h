// A respin: the reels that show a bonus symbol stay, and the others spin once more as the one step of a server bonus.
// The HUD starts it with PREPARE and START; the server chains respins by naming a new bonus in the reply.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/RefusedStep.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "platform/core/Time.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class RespinFeature : public CModule, public RespinFeatureMessages {
public:
    /// Also the name of the intro clip.
    static constexpr std::string_view FEATURE_CLASS_NAME = "RespinFeature";

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

protected:
    /// A game may have a plain and a fixed respin mode: each starts only the runs of its own kind.
    virtual bool isOwnKindPending() const;
    /// PREPARE or START of a run of the other mode, which every override leaves alone.
    bool isOtherKindsStart(const Envelope& msg) const { return msg.isAnyOf(PREPARE, START) && !isOwnKindPending(); }
    /// Chooses the reels to spin.
    virtual void prepareRespin();
    /// Plays the intro. Without its clip, `onEnd` runs at once.
    virtual void showPopup(Callback onEnd = {});
    /// The reply is broadcast under `delegate` if there is one.
    virtual void startRespin(const Message<Value>* delegate);
    virtual void responseRecieved(const Value& reply);
    virtual void endSlots();

    /// Starts the chosen reels and asks the server for that step.
    void spinStep(const std::string& bonusKey, int step);
    /// Makes the reply's spin and balance the session's.
    static void parseStep(const Value& reply);
    /// A reel spins if `spins` says so. When none would, all do.
    void chooseReels(int reelCount, const std::function<bool(int reel)>& spins);
    /// The lobby's coin shop stays shut while respins are played on a phone.
    static void lockBuyButton(bool locked);

    /// Nothing stands for all reels.
    std::optional<std::vector<int>> _reels;

private:
    void sendStep(const std::string& bonusKey, int step);

    Ref<Clip> _mcPopup;
    RefusedStep refused_;
    const Message<Value>* _delegateParseId = nullptr;
    bool _wasRespin = false;
};

} // namespace solvenna::engine
