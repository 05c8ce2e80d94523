// A window whose art plays in. Its buttons come alive on the art's last frame, which must hold "btnClose".
#pragma once

#include "lobby/windows/BaseWindow.h"

namespace solvenna::lobby {

class BaseWindowAnimated : public BaseWindow {
protected:
    BaseWindowAnimated(std::string_view artName, bool shade, bool isClassName = false);

    /// Wires the buttons. An override calls this first, and stops if it gives false: it is then tried again.
    virtual bool initShowed();
    /// Fades a button in.
    virtual void animate(DisplayObject& button);
    virtual void onOkClick() { onSkip(); }
    /// Reports the share to the attribution service.
    virtual void onShare();
    virtual void onSkip() { askToClose(); }
    /// On every frame from the last one on.
    virtual void updateInited() {}
    /// On every frame of the opening, the last one too.
    virtual void updateAnimated() {}
    /// Ends the buttons and the frame handler. It runs once, at the latest when the window leaves the screen.
    virtual void removeLinks();

    void revealed() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void releaseLinks();

    Ref<DisplayObject> btnClose;
    Ref<ButtonWithTf> btnOk;
    Ref<ButtonWithTf> btnShare;

private:
    void onExitFrame();

    Scope links_;
    bool inited_ = false;
};

} // namespace solvenna::lobby
