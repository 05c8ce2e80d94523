#include "engine/core/window/CLAloneGameConnection.h"

#include "engine/basecore/loader/CBinLoader.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/EngineCore.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/server/IServerInterface.h"
#include "platform/core/Xml.h"

#include <optional>

namespace solvenna::engine {

namespace {

/// Reads the debug user's file.
class UserParamsLoader {
public:
    /// Gives the `user` element of a file that loaded, which may be absent, and nothing when it did not load.
    static void load(Owner owner, const std::function<void(const std::optional<Xml>& user)>& onDone) {
        CXml::load(
            owner, shared().CasinoConfig->SuperPath + "debug_user_params.xml",
            [onDone](const Xml& root) { onDone(root["user"]); },
            [onDone](const std::string&) { onDone(std::nullopt); });
    }
};

/// The file's user once the file has loaded, else the configuration's tester.
void logInAs(const std::optional<Xml>& user, Callback onLogged) {
    const TestGameVO& tester = shared().CasinoConfig->TestGame;
    shared().ServerInterface->InitByLogin(user ? user->attribute("login").text() : tester.Login,
                                          user ? user->attribute("pass").text() : tester.Pass, std::move(onLogged));
}

} // namespace

void CLAloneGameConnection::DebugOut(const std::string& text) {
    EngineCore::debugOut(text);
}

void CLAloneGameConnection::Login(Callback onLogged) {
    if (const std::string& key = shared().CurrentGame.Key; !key.empty())
        shared().ServerInterface->InitByKey(key, std::move(onLogged));
    else if (EngineCore::state().DEBUG)
        UserParamsLoader::load(this, [onLogged](const std::optional<Xml>& user) { logInAs(user, onLogged); });
    else
        logInAs(std::nullopt, std::move(onLogged));
}

} // namespace solvenna::engine
