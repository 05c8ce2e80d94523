/*
 * Fills the fields from the configuration's items through a table of names and member pointers,
 * then derives the download base from one of them.
 */
#include "lobby/sharedinfo/NetInfo.h"

#include "entityengine/modules/Config.h"

namespace solvenna::lobby {

namespace {

// An item is read only if it has a row here; a field without one is not filled by the loop in
// init().
constexpr std::pair<std::string_view, std::string NetInfo::*> ITEMS[] = {
    {"gameServerNew", &NetInfo::gameServerNew}, {"mobileResUrl", &NetInfo::mobileResUrl},
    {"webResUrl", &NetInfo::webResUrl},         {"appID", &NetInfo::appID},
    {"localStatic", &NetInfo::localStatic},     {"gameLink", &NetInfo::gameLink},
    {"IOSMarketLink", &NetInfo::IOSMarketLink}, {"androidMarketLink", &NetInfo::androidMarketLink},
    {"appHomeLink", &NetInfo::appHomeLink},     {"supportMail", &NetInfo::supportMail},
    {"privacyLink", &NetInfo::privacyLink},     {"termsLink", &NetInfo::termsLink},
    {"supportLink", &NetInfo::supportLink},     {"priceIdCoins", &NetInfo::priceIdCoins},
    {"priceIdPromo", &NetInfo::priceIdPromo},   {"priceIdRotations", &NetInfo::priceIdRotations},
    {"gameRestURL", &NetInfo::gameRestURL},     {"cid", &NetInfo::cid},
};

} // namespace

void NetInfo::init() {
    using entityengine::Config;
    const Value items = Config::itemsOf(getModule<Config>().getXML());
    for (const auto& [name, field] : ITEMS)
        this->*field = items[name].text();

    // Has to follow the loop, which fills mobileResUrl. For "a/b/c.json" the last slash is at 3,
    // so the base is "a/b/".
    const std::size_t lastSlash = mobileResUrl.rfind('/');
    staticServerBaseUrl = lastSlash == std::string::npos ? "" : mobileResUrl.substr(0, lastSlash + 1);
    versionChecker = make<VersionChecker>("", "");
}

} // namespace solvenna::lobby
