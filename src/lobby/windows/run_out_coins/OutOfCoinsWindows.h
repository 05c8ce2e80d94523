// The windows for a spin that the player cannot afford. They lead to the coin shop.
#pragma once

#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/windows/BaseWindowAnimated.h"

namespace solvenna::lobby {

class OutOfCoinsWindow : public BaseWindowAnimated, public ILockKeepingWindow {
protected:
    using BaseWindowAnimated::BaseWindowAnimated;

    bool initShowed() override;
    void removedFromStageHandler() override;

    void writeTexts(std::string_view titleKey, std::string_view message1Key, std::string_view message2Key) const;
    /// A button that, once tapped, takes all of them out of use.
    void addChoice(std::string_view child, std::string_view captionKey, Callback action);

private:
    void getCoins();

    std::vector<Ref<ButtonWithTf>> choices_;
};

/// Also offers to play on with a lower bet.
class WindowRunOutCoins final : public OutOfCoinsWindow {
public:
    explicit WindowRunOutCoins(bool shade);

private:
    bool initShowed() override;
};

class WindowZeroCoins final : public OutOfCoinsWindow {
public:
    explicit WindowZeroCoins(bool shade);
};

} // namespace solvenna::lobby
