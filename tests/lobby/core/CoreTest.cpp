/*
 * Sets up a lobby on a simulated network and stage and records what it says. The constructor
 * installs the request handler and the English texts before startLobby() builds the engine with
 * its modules. Calling startLobby() again acts as a restart: the old engine is destroyed, while
 * files, served replies and recorded messages stay.
 */
#include "lobby/core/CoreTest.h"

#include "entityengine/modules/Config.h"
#include "lobby/Brand.h"
#include "lobby/components_main/ResourcesManager.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/modules/ResourcesLoader.h"
#include "lobby/sharedinfo/BadgesInfo.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/GiftsInfo.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "platform/display/Stage.h"
#include "support/Paths.h"

namespace solvenna::lobby {

CoreTest::CoreTest() : RuntimeTest({.applicationFolder = test::contentPath("app")}) {
    // The first entry whose ending matches the URL's path wins. Replies are looked up at each
    // request, so a test may serve or change one at any time.
    sim().network().setHandler([this](const HttpRequest& request) {
        for (const auto& [pathEnd, reply] : replies_)
            if (Url::parse(request.url).path.ends_with(pathEnd))
                return reply;
        return SimulatedReply::withStatus(404);
    });
    LocaleManager::setLangId("en");
    LocaleManager::parse((sim().files().application() / "res/lobby_EN.lang").read());
    startLobby();
}

CoreTest::~CoreTest() {
    // The engine's listener writes to members of this fixture, so the engine has to go while they
    // still exist.
    root->destroy();
}

void CoreTest::startLobby() {
    if (root)
        root->destroy();
    root = sim().stage().add<EntityEngine>();
    // The listener is added before the modules so that it also hears what they send while being
    // added.
    root->signals.add(*root, [this](const Envelope& msg) {
        heard.emplace_back(msg.name());
        for (const auto* error : {&MsgDef::LOG_ERROR, &MsgDef::ERROR_CRITICAL, &MsgDef::ERROR_NOT_CRITICAL})
            if (const std::string* text = msg.as(*error))
                errorTexts.push_back(*text);
    });
    root->addModule<entityengine::Config>(Brand::current().configuration);
    root->addModule<NetInfo>();
    root->addModule<SOManager>();
    root->addModule<UserInfo>();
    root->addModule<GamesInfo>();
    root->addModule<BadgesInfo>();
    root->addModule<ResourcesManager>();
    root->addModule<ResourcesLoader>();
    root->addModule<ServerConnManager>();
    root->addModule<RecordingWindows>();
    root->addModule<FacebookManager>();
    root->addModule<GiftsInfo>();
}

void CoreTest::receiveAccount() {
    const Value account = R"({"level": 1, "lobby": {"games": {
        "151": {"config": "games/a/config"}, "152": {"config": "games/b/config"}, "161": {"config": "games/c/config"}}}})"_value;
    // The values are stored before the message goes out, so its listeners already find the new
    // account in UserInfo.
    get<UserInfo>().setValues(account);
    send(MsgDef::GOT_USER_INFO, account);
}

void CoreTest::serveResult(const std::string& pathEnd, const Value& result, const std::string& word) {
    serve(pathEnd, SimulatedReply::json(Value::object({{"result", result}, {"error_description", word}})));
}

} // namespace solvenna::lobby
