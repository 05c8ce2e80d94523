// A set number of respins, played as the numbered steps of one server bonus. Reels that are full of the held symbol
// stay, and a small panel counts the steps.
//
// After a spin that paid nothing the HUD's START begins the next step; after a win, the win display's go signal does.
#pragma once

#include "engine/games/features/respins/RespinFeature.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class CSlots;

class FixedRespinFeature : public RespinFeature {
public:
    static constexpr int ID_SYMBOL = 2;

    explicit FixedRespinFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// Puts up the run's display, at its first step or when it is restored.
    virtual void initAnimations();
    /// Takes it down, when the spin of the last step has ended.
    virtual void removeAnimations();

protected:
    bool isOwnKindPending() const override;
    void prepareRespin() override;
    void showPopup(Callback onEnd = {}) override;
    void startRespin(const Message<Value>* delegate) override;
    void responseRecieved(const Value& reply) override;
    void endSlots() override;

    /// Sends the next step, which is the first of a new run if this module's bonus is pending.
    virtual void startRespinAfterAnimations();
    /// Follows `removeAnimations` at the close of a run.
    virtual void announceEnd();

    /// The server's record of the run that the game began in; absent when it began in none.
    Value restoreRecord() const;
    /// A step has been sent and not yet answered.
    bool awaitsStep() const { return awaitsStep_; }

    Weak<CSlots> _reelsView;
    int _numberOfRespins = 0;
    /// The number of the next step; 0 between runs.
    int _step = 0;
    bool _respinsStarted = false;
    bool _introPopupShowed = false;
    Ref<Clip> _mcInfo;

private:
    bool isOwnBonusPending() const;
    void beginRun(int step);

    std::string _bonusId;
    /// Empty between runs, and from the reply to the last step on.
    std::string _bonusKey;
    bool awaitsStep_ = false;
    bool lastStepAnswered_ = false;
};

} // namespace solvenna::engine
