// The two offers that meet a player at the start.
#pragma once

#include "lobby/windows/BaseWindowAnimated.h"

namespace solvenna::lobby {

/// Its button collects the first hourly bonus.
class WindowWelcomeBonus final : public BaseWindowAnimated {
public:
    static constexpr std::string_view BONUS_VALUE_TF = "valueTf";

    explicit WindowWelcomeBonus(bool shade);

private:
    bool initShowed() override;
    void collect();

    Ref<ButtonWithTf> btnCollect_;
};

/// Its button logs in to the social network; it closes once that has ended, well or not.
class WindowFacebookConnect final : public BaseWindowAnimated {
public:
    static constexpr std::string_view BTN_CONNECT = "btnConnect";

    explicit WindowFacebookConnect(bool shade);

private:
    bool initShowed() override;
    void connect();

    Ref<ButtonWithTf> btnConnect_;
};

} // namespace solvenna::lobby
