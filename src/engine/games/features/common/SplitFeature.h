// Symbols that split in two. A trigger on the last reel joins every win of its spin, and each line that is shown gets
// the split form on its last cell that has one.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"

namespace solvenna::engine {

class CWinLine;

class SplitFeature final : public CSlotBaseController {
public:
    static constexpr int START_SPLIT_SYMBOL = 2;
    static constexpr int END_SPLIT_SYMBOL = 13;
    /// From a symbol to its split form.
    static constexpr int DIV_SPLIT_SYMBOL = 13;
    static constexpr int START_SPLIT_WIN_SYMBOL = START_SPLIT_SYMBOL + DIV_SPLIT_SYMBOL;
    static constexpr int END_SPLIT_WIN_SYMBOL = END_SPLIT_SYMBOL + DIV_SPLIT_SYMBOL;
    static constexpr int FEATURE_ACTIVE_SYMBOL = 27;

    int ProcessMessage(const Envelope& msg) override;

private:
    static void addTriggerToWins();
    static void requestAnimations();
    static void swapSymbols(const CWinLine& line);
};

} // namespace solvenna::engine
