// The free-spin mode: plays one run, each spin a step of a server bonus, and hands over to the results pop-up. The HUD
// asks it for each next spin, and features hold it with PAUSE. Its messages are in CExtraFreeRotationMessages.h.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/basecore/Holders.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"

namespace solvenna::engine {

class FreeSpinPopups;
class FreeSpinTable;
class SlotHudView;

class CExtraFreeRotation : public CModule, public CExtraFreeRotationMessages {
public:
    using CExtraFreeRotationMessages::DESTROY;

    /// What a friend's gift is worth.
    static constexpr int GIFT_SPINS = 5;

    /// `doc` stands for the last step until there is one, and is normally absent.
    CExtraFreeRotation(Value doc, SlotHudView& hudView);
    ~CExtraFreeRotation() override;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    virtual std::string_view getFeatureClassName() const { return "CommonFreeRotationTable"; }

private:
    /// Where the run's spins stand. The popup of spins won again shows only between spins, and only once a spin has
    /// been asked for since it last showed.
    enum class Phase {
        BEFORE_FIRST_SPIN,
        /// The first step is asked for while the mode readies its first spin, which has not started yet.
        ASKING_FIRST_STEP,
        /// A step is asked for, and its reply is not in.
        AWAITING_STEP,
        /// A spin was asked for since the popup of spins won again last showed, and its reply is in.
        PLAYING,
        /// The popup of spins won again showed, and no spin was asked for since.
        MORE_SPINS_SHOWN,
    };

    // Each says whether the message was one of its own.
    bool handlePlay(const Envelope& msg);
    bool handleView(const Envelope& msg);

    void takeRestoreData();
    void chooseSpinCount();
    int spinsWonByTrigger();
    bool isUnderWay() const;
    bool hasStarted() const;
    bool awaitsReply() const;
    void resumeRun();
    void restoreMultiplier();
    void buildViews();
    void buildPopup();
    /// PAUSE or UNPAUSE from `sender`.
    void onPause(bool pauses, CModule* sender);
    void buildWinTexts(bool countFromBonus);

    void gotoStartOrNot();
    bool checkForTheEnd();
    void StartSlots();
    void startFirstSpin();
    void sendSpin();
    void SentRequest();
    void onStepRefused(int step);
    void InitXML(const Value& received);
    /// A step's reply, or its refusal, is in.
    void takeReply();
    void applyRestoredCounters(const Value& restore);
    void applySpin();
    void onSpinEnd();
    void showAddedSpins();
    void endRun();

    Weak<SlotHudView> hudView_;
    Ref<FreeSpinTable> table_;
    Ref<FreeSpinPopups> popups_;

    /// The bets reply that held the unfinished run, and the step that the server expected next.
    Value LastSpin;
    int LastStep = 0;
    /// The latest step.
    Value Doc;
    std::string _bonusKey;
    int _bonusId;
    const bool _isGiftRotations;

    /// The spins left before the next one.
    int FreeSpinCounter = 0;
    /// Of those, the ones that the last step added and the counter does not show yet.
    int valueIncreaseFreespinsCount = 0;
    bool _isSpinsAdded = false;
    /// STATE_START or STATE_RESTORE while the run waits for the player.
    std::string_view _freeRotationState;
    Phase phase_ = Phase::BEFORE_FIRST_SPIN;
    /// The run's own pause, until the HUD first asks for a spin and while added spins are announced, and the pause of a
    /// sender from outside the modules.
    bool _isPaused = true;
    /// The features that pause the run. Each one's release ends only its own pause; a release from a module that holds
    /// none, the go-on of a spin's end, lifts them all.
    Holders pausedBy_;
    bool _isLock = false;
    /// Set by the end of the run, which may come before its first spin; the phase keeps answering after it.
    bool ended_ = false;
};

/// What the bonus host starts for a game that has the art "VormandaFreeRotationTable".
class VormandaExtraFreeRotation final : public CExtraFreeRotation {
public:
    using CExtraFreeRotation::CExtraFreeRotation;

    std::string_view getFeatureClassName() const override { return "VormandaFreeRotationTable"; }
};

} // namespace solvenna::engine
