// The windows of a big, an extra big and a mega win. They hold the game for as long as they show.
#pragma once

#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/windows/SharingWindow.h"

namespace solvenna::lobby {

struct SpecialWinKind;

class WindowSpecialWinBase : public SharingWindow, public ILockKeepingWindow {
public:
    std::string getWinCoins() const;

protected:
    /// The data is the game's report, whose fifth field is the win.
    WindowSpecialWinBase(const SpecialWinKind& kind, bool shade, const std::string& data);

private:
    bool initShowed() override;
    void updateAnimated() override;
    void share() override;
    void removeLinks() override;

    const SpecialWinKind& kind_;
    double win_;
    Weak<DisplayObject> winPicture_;
};

struct WindowBigWin final : WindowSpecialWinBase {
    WindowBigWin(bool shade, const std::string& data);
};

struct WindowExtraBigWin final : WindowSpecialWinBase {
    WindowExtraBigWin(bool shade, const std::string& data);
};

struct WindowMegaBigWin final : WindowSpecialWinBase {
    WindowMegaBigWin(bool shade, const std::string& data);
};

} // namespace solvenna::lobby
