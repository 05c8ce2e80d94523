// Tells the player of a badge for five of a kind.
#pragma once

#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/windows/BaseWindowAnimated.h"

namespace solvenna::lobby {

class WindowBadgeFiveInARow final : public BaseWindowAnimated, public ILockKeepingWindow {
public:
    WindowBadgeFiveInARow(bool shade, std::string address);

    /// The picture that is published for this badge. The window shows its art's own.
    const std::string imgUrl;

private:
    bool initShowed() override;
    void onOkClick() override;
};

} // namespace solvenna::lobby
