// Runs its reel along a configured strip and stops where the strip shows the server's column. To get there in time it
// cuts ahead unseen: only the numbers of the positions jump, while the pictures keep scrolling.
//
// A game may have a set of strips, a "type", for each kind of spin. Time is counted in ticks.
#pragma once

#include "engine/slot/slotmover/ReelMover.h"
#include "engine/slot/slotmover/sequence_mover/ReelStrip.h"
#include "engine/slot/slotmover/sequence_mover/easing/Easing.h"

namespace solvenna::engine {

struct SequenceMoverParamsVO;
struct TurboVO;

class SlotSequenceMover final : public ReelMover {
public:
    static constexpr std::string_view TYPE_REGULAR = "regular";
    static constexpr std::string_view TYPE_GIFT_SPIN = "gift_spin";
    static constexpr std::string_view TYPE_FREE_SPIN = "free_spin";
    static constexpr std::string_view TYPE_RESPIN = "respin";

    /// Throws if the game has no strip for the reel.
    explicit SlotSequenceMover(const ReelLayout& layout);

    void Update() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    enum class State { INIT, UP, MOVING, DOWN, STOPPED };

    bool handleSpin(const Envelope& msg);
    bool handleStrip(const Envelope& msg);

    void initType();
    bool changeType(std::string_view name);
    void needChangeType(std::string_view name);
    void forceChangeType(std::string_view name);
    void tryChangeType();
    void stripHasChanged();

    void setServerResponse();
    std::optional<int> findTarget() const;
    void showAtOnce(std::optional<int> position);
    void fillIgnoreSymbolsArray();
    void ignoreRows(const std::vector<bool>& rows);

    void start();
    void nudge(const Shift& shift);
    void setTurbo(const TurboVO& turbo);
    void setSpeed(bool turbo);
    Easing configuredEasing(std::string_view phase, double slowDown = 1) const;
    void stepUp();
    void stepMoving();
    bool stopsAtThisBoundary();
    void cutSequence();
    void beginEnd();
    void stepEnd();
    void resetData();

    void updatePos();
    void scroll(int direction);
    void announceRedraw();
    void showSymbol(int cell, int symbol);

    State state_ = State::INIT;

    /// While a change is pending, the type to come.
    std::string moverType_;
    /// The type whose strip is in use. It belongs to the game's configuration.
    const SequenceMoverParamsVO* type_ = nullptr;
    bool isNeedChangeType_ = false;
    ReelStrip strip_;
    /// The position in the bottom row.
    int currentIdx_ = 0;
    /// How many of the symbols that entered last lie next to each other on the strip as it is now.
    int symbolsFromStrip_ = 0;

    /// Both from the bottom row up.
    std::vector<int> targetWheels_;
    std::vector<bool> ignoreSymbols_;
    int targetIdx_ = 0;

    /// Since the last rest: in pixels, and in whole symbols as far as they have been drawn.
    double pos_ = 0;
    int symbolsPassed_ = 0;
    double startPos_ = 0;
    /// Where the running easing began.
    double posPrevState_ = 0;
    double restPos_ = 0;
    /// 1 is forwards, which moves the symbols down. Only a nudge goes otherwise.
    int direction_ = 1;
    Easing upEasing_ = LinearEasing();
    Easing moveEasing_ = LinearEasing();
    Easing downEasing_ = LinearEasing();

    int delayStartReel_ = 0;
    bool isStarted_ = false;
    bool isCanStop_ = false;
    bool isCutSequence_ = false;
    bool isManualReelStop_ = false;
    bool isNudging_ = false;
    bool isTurbo_ = false;
};

} // namespace solvenna::engine
