// The gifts that wait for the player, a row for each. After any change it waits for the server's new list, and closes
// when that is empty.
#pragma once

#include "lobby/iocomm/ReplyCallback.h"
#include "lobby/windows/BaseWindow.h"
#include "platform/core/OwnedCallback.h"

namespace solvenna::lobby {

class TouchSliderList;

class WindowCollectGifts final : public BaseWindow {
public:
    explicit WindowCollectGifts(bool shade);

    void init() override;
    void remove() override;

    // For the rows.
    void giftCreditsStartCollectHandler() { showWait(); }
    void giftDeleteHandler() { showWait(); }
    /// Asks for the account and the gifts again, even if the window has closed by then.
    OwnedCallback<> refreshCallback() const;
    /// Puts the rows back as they were before a change that the server refused or never answered.
    ErrorCallback refusalCallback();
    void giftSpinsCollectHandler(const std::string& giftToken) const;

private:
    void btnCloseWindowHandler() override;
    void showGifts();
    void updateCollectAll() const;
    /// Empties the list, and gives the callback for the server's answer.
    OwnedCallback<> beginChangeOfAll();
    void showWait();

    Ref<TouchSliderList> list_;
    Ref<Clip> wait_;
};

} // namespace solvenna::lobby
