// The real lobby on the simulator, driven by scenario steps and by code. Its windows and alerts can be recorded
// instead.
#pragma once

#include "lobby/Slots.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/movie/Clip.h"
#include "sim/Simulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace solvenna::lobby {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

struct WindowRecorder final : WindowsClientManager {
    void showWindow(std::string_view name, const WindowData& data, bool queued, bool) override;
    void showAlert(std::string_view name, const WindowData& data, bool queued) override;

    /// Each as "name", then " queued", then its data in JSON.
    Texts shown;
};

class ScreenTest : public testing::Test {
protected:
    ScreenTest();
    ~ScreenTest() override;

    void steps(std::string_view text);
    /// Starts the application and waits until its grid has faded in.
    void enterLobby();
    void recordWindows();
    /// What has been recorded since the last call.
    Texts shown() { return std::exchange(get<WindowRecorder>().shown, {}); }

    static Slots& root() { return Slots::getInstance(); }
    template <class T>
    static T& get() {
        return root().getModule<T>();
    }
    template <class T = DisplayObject>
    static T& onScreen(std::string_view path) {
        return root().child<Container>("view").child<T>(path);
    }

    sim::Simulator simulator;
};

/// A clip from a node of a movie, in JSON.
Ref<Clip> clipFrom(std::string_view node);

} // namespace solvenna::lobby
