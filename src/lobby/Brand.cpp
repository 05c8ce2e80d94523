/*
 * Builds a brand from two embedded documents and, if one is given, a configuration that takes the
 * place of the built-in one. The documents are read through itemsOf(), and SETTINGS ties item
 * names to the fields they fill. builtIn() fills the fields, redirects the addresses and then
 * applies the overrides, in that order.
 */
#include "lobby/Brand.h"

#include "entityengine/modules/Config.h"
#include "lobby/BrandFiles.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/net/Url.h"

namespace solvenna::lobby {

namespace {

// A new string setting needs a row here, or neither document can fill it.
constexpr std::pair<std::string_view, std::string Brand::*> SETTINGS[] = {
    {"textWord", &Brand::textWord},
    {"storeName", &Brand::storeName},
    {"encryptedPrefix", &Brand::encryptedPrefix},
    {"uidSalt", &Brand::uidSalt},
    {"loginPlatform", &Brand::loginPlatform},
    {"probeAddress", &Brand::probeAddress},
    {"graphAddress", &Brand::graphAddress},
    {"pictureAddress", &Brand::pictureAddress},
    {"LINK_PROMO_PRIZES", &Brand::linkPromoPrizes},
    {"LINK_MORE_GAMES", &Brand::linkMoreGames},
    {"LINK_PRIZES_SHOP", &Brand::linkPrizesShop},
    {"LINK_TOP_300", &Brand::linkTop300},
    {"GCM_PROJECT_NUMBER", &Brand::pushSenderNumber},
    {"billingPublicKey", &Brand::billingPublicKey},
    {"packageName", &Brand::packageName},
    {"attributionAppToken", &Brand::attributionAppToken},
    {"attributionEnvironment", &Brand::attributionEnvironment},
    {"EVENT_LEVEL_UP", &Brand::eventLevelUp},
    {"EVENT_FB_SIGN_IN", &Brand::eventFbSignIn},
    {"EVENT_FB_SIGN_OUT", &Brand::eventFbSignOut},
    {"EVENT_SHARE", &Brand::eventShare},
    {"EVENT_LIKE", &Brand::eventLike},
    {"EVENT_PURCHASE_COINS", &Brand::eventPurchaseCoins},
    {"EVENT_PURCHASE_WHEEL", &Brand::eventPurchaseWheel},
};

Value itemsOf(std::string_view document) {
    const Xml root = Xml::parse(document);
    if (root.name() != "values")
        throw Error("the configuration's root element is not <values>");
    return entityengine::Config::itemsOf(root);
}

// Empty when the item gives no host; callers then redirect nothing.
std::string serverOriginOf(std::string_view configuration) {
    const Url server = Url::parse(itemsOf(configuration)["gameServerNew"].text());
    return server.host.empty() ? "" : server.scheme + "://" + server.host;
}

struct CurrentBrand {
    Brand brand = Brand::builtIn();
};

} // namespace

Brand Brand::builtIn(std::string_view configuration) {
    Brand brand;
    const Value settings = itemsOf(BrandFiles::settings());
    for (const auto& [name, field] : SETTINGS)
        brand.*field = settings[name].text();
    brand.configuration = BrandFiles::configuration();
    if (configuration.empty())
        return brand;

    // What the brand expects of its own server, it expects of the one that takes its place.
    if (const std::string origin = serverOriginOf(configuration); !origin.empty())
        brand.redirectTo(origin);
    // Replaced only after redirectTo(), which reads the brand's own origin out of the built-in
    // configuration.
    brand.configuration = configuration;
    const Value overrides = itemsOf(configuration);
    // An item that is absent keeps the field as it is, and an address given here wins over the
    // redirected one.
    for (const auto& [name, field] : SETTINGS)
        brand.*field = overrides[name].textOr(brand.*field);
    return brand;
}

Brand& Brand::current() {
    return runtime().state<CurrentBrand>().brand;
}

void Brand::redirectTo(std::string_view origin) {
    const std::string ownOrigin = serverOriginOf(configuration);
    if (ownOrigin.empty())
        return;
    for (std::string* text : {&configuration, &probeAddress, &graphAddress, &pictureAddress})
        *text = replaceAll(*text, ownOrigin + "/", concat(origin, "/"));
}

} // namespace solvenna::lobby
