// The shop: price lists, promotions, store receipts and web payments. No money is involved: any receipt for a pack on
// offer is believed, once.
#include "devserver/Routes.h"

#include <array>
#include <charconv>
#include <filesystem>

namespace solvenna::devserver {
namespace {

// One shape serves the three tables below, so findPack can search any of them by either field; the
// table decides whether an amount means coins or spins.
struct Pack {
    /// In hundredths of a dollar.
    int price;
    /// Coins, or spins of the wheel.
    int amount;
};

struct Promotion {
    /// The art is the movie of this name in the content's "promo" folder; without it the promotion is not offered.
    std::string_view art;
    const char* type;
};

// Coin packs are found by price, so a price must stay unique within the table: findPack returns
// the first match.
constexpr std::array<Pack, 6> COIN_PACKS{
    {{199, 20'000}, {499, 60'000}, {999, 140'000}, {1999, 320'000}, {4999, 900'000}, {9999, 2'000'000}}};
// These prices repeat those of the first three coin packs for twice the coins, so a price alone
// does not tell the tables apart; coinProduct looks for "promo" in the product id.
constexpr std::array<Pack, 3> PROMO_PACKS{{{199, 40'000}, {499, 120'000}, {999, 280'000}}};
constexpr std::array<Pack, 5> WHEEL_PACKS{{{99, 1}, {249, 3}, {399, 5}, {699, 10}, {1499, 25}}};
constexpr std::array<Promotion, 2> PROMOTIONS{{{"lobby", "Lobby"}, {"window", "Window"}}};

const Pack* findPack(std::span<const Pack> packs, int Pack::*field, long long value) {
    for (const Pack& pack : packs)
        if (pack.*field == value)
            return &pack;
    return nullptr;
}

// Text that does not start with a number, or whose number is too large for an int, leaves 0, which
// matches no pack. "10spins" gives 10.
int leadingNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<std::string> promotionArt(const World& world, std::string_view name) {
    // With an error code, a folder that cannot be opened gives an empty listing instead of an
    // exception, so there is simply no art.
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(world.options.contentFolder + "/www/promo", missing))
        if (file.path().stem() == name)
            return world.options.origin + std::string(CONTENT_PATH) + "promo/" + file.path().filename().string();
    return std::nullopt;
}

void describePromotions(const Call& call, Json& account) {
    Json packs;
    for (const Pack& pack : PROMO_PACKS)
        packs.push_back({{"id", packs.size() + 1}, {"price", pack.price}, {"coins", pack.amount}});

    // Both keys become arrays even when nothing is on offer, and they grow together below, so
    // equal positions belong to the same promotion.
    account["promoAndroid"] = account["promoAndroidPrice"] = Json::array();
    int running = call.account.promotions;
    for (const Promotion& promotion : PROMOTIONS) {
        // The count drops for each promotion, with or without art: with 1 running and no "lobby"
        // file, "window" is not offered in its place.
        if (const auto art = running-- > 0 ? promotionArt(call.world, promotion.art) : std::nullopt) {
            account["promoAndroid"].push_back({{"Key", *art}, {"Value", promotion.type}});
            account["promoAndroidPrice"].push_back(packs);
        }
    }
}

/// The ids of coin packs end in their price; those of wheel packs begin with their spins.
std::optional<WebPayment> coinProduct(const std::string& productId) {
    const bool isPromo = productId.find("promo") != std::string::npos;
    // In an id of digits alone, find_last_not_of gives npos, and npos + 1 is 0, so the whole id is
    // the price. "coins_499" and "499" both lead to 60,000 coins; "promo_499" leads to 120,000.
    const int price = leadingNumber(productId.substr(productId.find_last_not_of("0123456789") + 1));
    const Pack* pack = isPromo ? findPack(PROMO_PACKS, &Pack::price, price) : findPack(COIN_PACKS, &Pack::price, price);
    return pack ? std::optional(WebPayment{pack->amount * CENTS_PER_COIN, 0, false}) : std::nullopt;
}

std::optional<WebPayment> wheelProduct(const std::string& productId) {
    const Pack* pack = findPack(WHEEL_PACKS, &Pack::amount, leadingNumber(productId));
    return pack ? std::optional(WebPayment{0, pack->amount, false}) : std::nullopt;
}

/// The two stores name the fields of a receipt differently.
template <std::optional<WebPayment> (*findProduct)(const std::string&)>
Json checkReceipt(const Call& call) {
    // The presence of purchaseToken, not the route, decides which names are read, so one function
    // serves both stores.
    const bool isAndroid = call.query.has("purchaseToken");
    const auto token = call.query.text(isAndroid ? "purchaseToken" : "transaction_id");
    auto purchase = findProduct(call.query.text(isAndroid ? "productId" : "product_id"));
    // Coin and wheel receipts share one kind of record, so a token pays once across the four
    // receipt routes.
    const auto creditedTo = call.world.store.get("receipt", token);
    if (token.empty() || !purchase || (creditedTo && creditedTo != call.account.id))
        return {{"status", "rejected"}};

    // A repeat from the same account is accepted and gets the current balance, without a second
    // payment.
    if (!creditedTo) {
        call.account.pay(*purchase);
        call.world.store.put("receipt", token, call.account.id);
    }
    return {{"status", "accepted"}, {"balance", coins(call.account.balance)}, {"spins", call.account.wheelSpins}};
}

Json openWebPayment(const Call& call) {
    constexpr double HIGHEST_PRICE = 1e6;
    const auto item = call.query.text("ag_external_id");
    const double amount = call.query.number("amount").value_or(0);
    std::optional<WebPayment> payment;
    // For the wheel, "amount" is a number of spins; for coins it is a price in dollars, checked
    // against its bounds before toCents converts it.
    if (item == "MOBILEWHEEL")
        payment = wheelProduct(call.query.text("amount"));
    else if (item == "COINS" && amount > 0 && amount < HIGHEST_PRICE)
        payment = coinProduct(std::to_string(toCents(amount)));
    if (!payment)
        throw Refusal{"PARAMS_ERROR"};

    const auto id = call.world.newId();
    // The account keeps what was ordered, and the store maps the id back to the account, because
    // paymentPage has nothing but the id in its path.
    call.account.webPayments[id] = *payment;
    call.world.store.put("webPayment", id, call.account.id);
    return {{"ag_external_id", id}, {"payment_url", call.world.options.origin + "/pay/" + id}};
}

Json checkWebPayment(const Call& call) {
    const auto payment = call.account.webPayments.find(call.query.text("ag_external_id"));
    if (payment == call.account.webPayments.end() || !payment->second.paid)
        return {{"accepted", 0}};
    return {{"accepted", 1}, {"balance", coins(call.account.balance)}, {"spins", call.account.wheelSpins}};
}

constexpr std::array ROUTES{
    LobbyRoute{"mobile/payment", checkReceipt<coinProduct>},
    LobbyRoute{"mobile/payment_android", checkReceipt<coinProduct>},
    LobbyRoute{"wheel/mbuy", checkReceipt<wheelProduct>},
    LobbyRoute{"wheel/ambuy", checkReceipt<wheelProduct>},
    LobbyRoute{"lobby/paymentwall", openWebPayment, false},
    LobbyRoute{"lobby/checkpaymentwall", checkWebPayment},
};

} // namespace

std::span<const LobbyRoute> shopRoutes() {
    return ROUTES;
}

// The packs are appended, so a second call on the same Json would list them twice.
void describePrices(const Call& call, bool full, Json& account) {
    for (const Pack& pack : COIN_PACKS)
        account["priceMain"].push_back({{"price", pack.price}, {"mcoins", pack.amount}});
    for (const Pack& pack : WHEEL_PACKS)
        account["priceWheel"].push_back({{"price", pack.price}, {"quantity", pack.amount}});
    if (full)
        describePromotions(call, account);
}

std::optional<std::string> paymentPage(World& world, const std::string& path) {
    const auto id = path.substr(0, path.find('/'));
    auto account = world.findAccount(world.store.get("webPayment", id).value_or(""));
    if (!account)
        return std::nullopt;

    // This is a reference into the account, so a change that pay makes to the payment is saved
    // with the account and seen by the choice of text below.
    WebPayment& payment = account->webPayments.at(id);
    if (path == id + "/confirm") {
        account->pay(payment);
        world.save(*account);
    }
    const auto goods = payment.coins > 0 ? toText(coins(payment.coins)) + " coins"
                                         : std::to_string(payment.wheelSpins) + " spins of the wheel";
    const auto action = payment.paid ? "Thank you! You can return to the game."
                                     : "This page takes no money. <a href=\"/pay/" + id + "/confirm\">Pay now</a>";
    return "<!doctype html><title>Solvenna</title><body style=\"font-family:sans-serif;text-align:center\"><h1>" +
           goods + "</h1><p>" + action + "</p>";
}

} // namespace solvenna::devserver
