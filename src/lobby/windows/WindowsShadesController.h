// The two black layers that dim the lobby: one behind the windows and one behind the alerts.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/Time.h"
#include "platform/display/Container.h"

namespace solvenna {
class Shape;
}

namespace solvenna::lobby {

class WindowsPrelaoder;

class WindowsShadesController final : public BaseObject {
public:
    WindowsShadesController(WindowsPrelaoder& loadingPopup, Container& lobbyArt);

    void showShade() { show(windows_); }
    /// The shade stays while the loading pop-up shows.
    void hideShade();
    void showAlertShade() { show(alerts_); }
    void hideAlertShade();

private:
    struct Shade {
        Ref<Container> layer;
        Ref<Shape> shape;
    };

    void fitToScreen() const;
    void show(const Shade& shade);
    void fadeOut(const Shade& shade, Callback then);

    Weak<WindowsPrelaoder> loadingPopup_;
    Ref<Container> lobbyArt_;
    Shade windows_;
    Shade alerts_;
};

} // namespace solvenna::lobby
