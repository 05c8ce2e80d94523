// A game task assembles one game: it loads the files, logs in and builds the modules.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace solvenna::engine {

class ITask : public Object {
public:
    /// Starts loading. The task is the shared state's by then, so errors already reach the host through it.
    virtual void init() = 0;

    virtual void stopLoading() = 0;
    /// A command from the host.
    virtual void Process(const std::vector<Value>& args) = 0;
    /// Each sets the session's value and refreshes what shows it; nothing happens before the login.
    virtual void SetBalance(double balance) = 0;
    virtual void SetJackpot(double jackpot) = 0;
    /// A request has used up its tries.
    virtual void OnConnectionError() = 0;
    /// Brings the text to the host.
    virtual void ReportError(const std::string& text) = 0;
    /// Shows the text in a message box.
    virtual void ShowMessage(const std::string& text) = 0;
    /// Called at unload, after every module has been disposed of. The task's scope closes right after.
    virtual void dispose() = 0;
};

} // namespace solvenna::engine
