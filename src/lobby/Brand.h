// The settings that belong to one brand. The build embeds them from a folder of brands/.
#pragma once

#include <string>
#include <string_view>

namespace solvenna::lobby {

struct Brand {
    /// The brand that was built in. A `configuration` replaces its own, and its items also override the settings here.
    static Brand builtIn(std::string_view configuration = {});

    /// The running application's brand; the built-in one unless Application was given another.
    static Brand& current();

    /// Makes every address that points at the lobby server's origin point at this one, such as "http://127.0.0.1:9000".
    void redirectTo(std::string_view origin);

    /// The key of a text that has a form for each brand: textKey("MainAppName") is "MainAppNameZembrio".
    std::string textKey(std::string_view plainKey) const { return std::string(plainKey) + textWord; }

    /// The lobby's configuration document, for Config and NetInfo.
    std::string configuration;

    std::string textWord;
    std::string storeName;
    std::string encryptedPrefix;
    std::string uidSalt;
    std::string loginPlatform;
    std::string probeAddress;
    std::string graphAddress;
    std::string pictureAddress;
    std::string linkPromoPrizes;
    std::string linkMoreGames;
    std::string linkPrizesShop;
    std::string linkTop300;

    std::string pushSenderNumber;
    std::string billingPublicKey;
    std::string packageName;

    std::string attributionAppToken;
    std::string attributionEnvironment;
    std::string eventLevelUp;
    std::string eventFbSignIn;
    std::string eventFbSignOut;
    std::string eventShare;
    std::string eventLike;
    std::string eventPurchaseCoins;
    std::string eventPurchaseWheel;
};

} // namespace solvenna::lobby
