// The application's settings. Each takes effect, and is stored, when it is changed.
#pragma once

#include "lobby/windows/BaseWindow.h"

namespace solvenna::lobby {

class ToggleBtn;

/// The switches, the buttons and the player's id.
class AppSettingsContent final : public BaseObject {
public:
    explicit AppSettingsContent(Container& view) : view_(view) {}

    void init();
    /// Shows the log-in button or the log-out button.
    void checkFBButtons() const;
    void dispose();
    Container& view() const { return *view_; }

private:
    void initToggles();
    void initButtons();
    void showVersions() const;
    void addToggle(std::string name, bool isOn, std::function<void(bool)> onChange);
    ButtonWithTf& addButton(std::string_view name, std::string_view captionKey, Callback action);
    void switchNotifications(bool on) const;

    Ref<Container> view_;
    std::vector<Ref<ToggleBtn>> toggles_;
    std::vector<Ref<ButtonWithTf>> buttons_;
};

/// The row of links to pages outside the application.
class AppSettingsTopButtons final : public BaseObject {
public:
    explicit AppSettingsTopButtons(Container& view) : view_(view) {}

    void init();
    Container& view() const { return *view_; }

private:
    void open(const std::string& buttonName) const;
    std::string supportAddress() const;

    Ref<Container> view_;
};

class WindowAppSettings final : public BaseWindow {
public:
    explicit WindowAppSettings(bool shade);

    void remove() override;

private:
    void addedToStageHandler() override;

    Ref<AppSettingsContent> content_;
    Ref<AppSettingsTopButtons> topButtons_;
};

} // namespace solvenna::lobby
