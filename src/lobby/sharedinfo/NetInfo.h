// The addresses, links and ids of the embedded configuration, and the session. An item that is not set is empty.
#pragma once

#include "lobby/Framework.h"
#include "lobby/preloader/utils/VersionChecker.h"

namespace solvenna::lobby {

class NetInfo : public Module {
public:
    void init() override;

    std::string gameServerNew;
    std::string mobileResUrl;
    std::string webResUrl;
    std::string appID;
    /// The folder of the application's own files, with its closing slash.
    std::string localStatic;
    std::string gameLink;
    std::string IOSMarketLink;
    std::string androidMarketLink;
    std::string appHomeLink;
    std::string supportMail;
    std::string privacyLink;
    std::string termsLink;
    std::string supportLink;
    std::string priceIdCoins;
    std::string priceIdPromo;
    std::string priceIdRotations;
    std::string gameRestURL;
    std::string cid;

    /// The base of every content download: `mobileResUrl` up to its last slash.
    std::string staticServerBaseUrl;
    /// Shared with the running game.
    Ref<VersionChecker> versionChecker;

    /// Secrets: never log them.
    std::string sessionID;
    std::string accesstoken;
};

} // namespace solvenna::lobby
