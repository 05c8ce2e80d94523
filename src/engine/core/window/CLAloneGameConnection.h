// The link of a test launch, which has no host. It logs in with the session key if there is one; else with the debug
// user's file, while debugging; else as the configuration's test player.
#pragma once

#include "engine/core/window/ILConnection.h"

namespace solvenna::engine {

class CLAloneGameConnection final : public ILConnection {
public:
    void Quit() override { FastQuit(); }
    void FastQuit() override { closable_ = true; }
    void DebugOut(const std::string& text) override;
    void Login(Callback onLogged) override;

    bool isClosable() const { return closable_; }

private:
    bool closable_ = false;
};

} // namespace solvenna::engine
