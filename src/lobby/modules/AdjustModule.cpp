/*
 * Passes each call straight to the attribution service with the current brand's token for that
 * event. init() starts the service with the brand's application token and environment; purchases
 * go out as revenue in whole cents, the other actions as plain events.
 */
#include "lobby/modules/AdjustModule.h"

#include "lobby/Brand.h"
#include "platform/core/NumberText.h"
#include "platform/core/Runtime.h"
#include "platform/services/Attribution.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

namespace {

Attribution& attribution() {
    return runtime().services().attribution();
}

// Rounding is needed because prices such as 0.29 have no exact binary form: 0.29 * 100 comes out
// just below 29, and cutting off the fraction would report 28 cents.
std::int64_t centsOf(double price) {
    return toInt64(roundHalfUp(price * 100));
}

} // namespace

void AdjustModule::init() {
    attribution().start({.appToken = Brand::current().attributionAppToken,
                         .environment = Brand::current().attributionEnvironment,
                         .logLevel = "error",
                         .eventBuffering = true});
}

void AdjustModule::levelUp(int /*level*/) const {
    attribution().trackEvent(Brand::current().eventLevelUp);
}

void AdjustModule::signInFB() const {
    attribution().trackEvent(Brand::current().eventFbSignIn);
}

void AdjustModule::signOutFB() const {
    attribution().trackEvent(Brand::current().eventFbSignOut);
}

void AdjustModule::shareFB() const {
    attribution().trackEvent(Brand::current().eventShare);
}

void AdjustModule::likeFB() const {
    attribution().trackEvent(Brand::current().eventLike);
}

void AdjustModule::purchaseCoins(double price, int /*coinsAmount*/) const {
    attribution().trackRevenue(centsOf(price), Brand::current().eventPurchaseCoins);
}

void AdjustModule::purchaseWheel(double price, int /*count*/) const {
    attribution().trackRevenue(centsOf(price), Brand::current().eventPurchaseWheel);
}

} // namespace solvenna::lobby
