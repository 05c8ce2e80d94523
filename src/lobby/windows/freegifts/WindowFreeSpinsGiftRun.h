// In a game that was started with a gift: the prompt that starts its free spins.
#pragma once

#include "lobby/windows/BaseWindowAnimated.h"

namespace solvenna::lobby {

class WindowFreeSpinsGiftRun final : public BaseWindowAnimated {
public:
    explicit WindowFreeSpinsGiftRun(bool shade);

private:
    bool initShowed() override;
    void onOkClick() override;
};

} // namespace solvenna::lobby
