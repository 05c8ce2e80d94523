// The base of the lobby's small dialogs. Most of an alert is said by its AlertLayout; it takes one answer and closes.
#pragma once

#include "lobby/windows/Popup.h"

namespace solvenna::lobby {

/// The art of an alert, and the keys of its texts. An empty key writes nothing.
struct AlertLayout {
    std::string_view art;
    std::string_view title = {};
    /// One key goes into "message", several into "message1" and on.
    std::vector<std::string_view> messages = {};
    std::string_view okCaption = LocalDef::BUTTON_OK;
    /// The window that OK opens.
    std::string_view okOpens = {};
    /// The caption of "btnBuyCoins", which opens the shop.
    std::string_view buyCoinsCaption = {};
    /// A game may be waiting for it to go.
    bool resumesGame = false;
    bool growsIn = true;
};

class BaseAlert : public Popup {
public:
    bool growsIn() const { return layout_.growsIn; }

protected:
    explicit BaseAlert(AlertLayout layout, bool isClassName = false);

    virtual void btnOkMouseDown();
    virtual void btnCloseMouseDown() { dismiss(); }
    void removedFromStageHandler() override;

    /// Closes it with a click sound; its buttons do nothing from then on.
    void dismiss();
    /// A further button, which like OK works only until the alert has its answer.
    ButtonWithTf& addAnswer(std::string_view child, std::string_view captionKey, Callback action);
    /// For a text from outside, which may be in any script.
    void setMessage(const std::string& text) const;

    Ref<ButtonWithTf> linkToBtnOk;

private:
    void writeTexts() const;
    void initBtns();

    AlertLayout layout_;
    Scope unanswered_;
};

} // namespace solvenna::lobby
