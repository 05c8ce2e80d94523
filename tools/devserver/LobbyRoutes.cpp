// The lobby server: the account, timed bonuses, gifts, friends and coupons.
#include "devserver/People.h"
#include "devserver/Play.h"
#include "devserver/Routes.h"

#include <algorithm>
#include <array>

namespace solvenna::devserver {
namespace {

constexpr int GIFT_PERIOD_SECONDS = 4 * 3600;
constexpr Cents GIFT_COINS = 50 * CENTS_PER_COIN;
constexpr int GIFT_SPINS = 5;
// Also the length of the cycle in deliverGifts, where the last of each four places is a gift of
// spins. A change here shifts that mix too.
constexpr int GIFTS_PER_DELIVERY = 4;
constexpr int MOST_GIFTS_WAITING = 12;
constexpr int MOST_DAILY_GAME_COINS = 1000;
constexpr int SLOTS_CATEGORY = 1;
constexpr const char* SUCCESS = "UPDATE_SUCCESS";

// Nothing is escaped, so a text with a comma in it would read as two. No texts give an empty
// string.
std::string joined(const auto& texts) {
    std::string list;
    for (const auto& text : texts)
        list.append(list.empty() ? "" : ",").append(text);
    return list;
}

const Game& requestedGame(const Call& call) {
    const Game* game = call.world.findGame(call.query.integer("game"));
    if (!game)
        throw Refusal{"GAME_ID_ERROR"};
    return *game;
}

// The account

Json describePlayer(std::string_view name, int level, Cents experience) {
    return {{"nm", name}, {"lv", level}, {"exp", coins(experience)}};
}

Json describePlayer(const Person& person) {
    // Gives a listed person an experience that agrees with their level: with thresholds of 1000
    // and 3000 cents it is 2000.
    const Cents halfway = (experienceForLevel(person.level) + experienceForLevel(person.level + 1)) / 2;
    return describePlayer(person.name, person.level, halfway);
}

int secondsUntilGiftTo(const Call& call, std::string_view friendId) {
    const auto due = call.account.nextGiftTo.find(std::string(friendId));
    // No entry means there is no wait, so 0 tells that a gift can be sent now.
    return due == call.account.nextGiftTo.end() ? 0 : call.world.secondsUntil(due->second, GIFT_PERIOD_SECONDS);
}

Json describeFriends(const Call& call) {
    Json friends = Json::object();
    // Without a social token the reply is an empty object, not null, so its type stays the same.
    if (call.account.socialToken.empty())
        return friends;
    for (const Person& person : playingFriends()) {
        Json& record = friends[std::string(person.id)] = describePlayer(person);
        record["gift"] = secondsUntilGiftTo(call, person.id);
    }
    return friends;
}

Json describeGames(const World& world) {
    Json lobby{{"slots", SLOTS_CATEGORY}, {"skin", ""}, {"games", Json::object()}};
    lobby["category"][std::to_string(SLOTS_CATEGORY)] = {{"sort", 1}, {"isnew", 0}};
    for (const auto& [id, game] : world.games)
        lobby["games"][std::to_string(id)] = {{"name", game.name},
                                              {"category", SLOTS_CATEGORY},
                                              {"config", game.config},
                                              {"level", game.level},
                                              {"isnew", game.isNew ? 1 : 0}};
    return lobby;
}

Cents highestBet(const World& world, int level) {
    Cents highest = 0;
    for (const auto& [id, game] : world.games)
        highest = std::max(highest, game.betsAt(level).back());
    return highest;
}

Json accept(const Call& call) {
    Account& account = call.account;
    Json reply = account.describeLevel();
    reply.update({{"balance", coins(account.balance)},
                  {"vip", 0},
                  {"bet", coins(highestBet(call.world, account.level))},
                  {"betnext", coins(highestBet(call.world, account.level + 1))},
                  {"spins", account.wheelSpins},
                  {"gift", account.gifts.size()},
                  {"dailybonus", call.world.secondsUntil(account.dailyBonusDue, DAILY_BONUS_SECONDS)},
                  {"bonustime", call.world.secondsUntil(account.hourlyBonusDue, HOURLY_BONUS_SECONDS)},
                  {"bonusperiod", HOURLY_BONUS_SECONDS},
                  {"fullbonus", coins(account.hourlyBonus())},
                  {"bonuscollected", account.hourlyBonusesInSeries},
                  {"bonusmore", HOURLY_BONUSES_BEFORE_MEGA}});

    // A call without "common" counts as full; only the value "1" asks for the short reply.
    const bool full = call.query.text("common") != "1";
    describePrices(call, full, reply);
    // Leaving here keeps the isNew mark for the next full reply.
    if (!full)
        return reply;

    reply.update({{"userid", account.id},
                  {"friends", describeFriends(call)},
                  {"openall", account.allGamesOpen ? 1 : 0},
                  {"lobby", describeGames(call.world)}});
    // Any value marks a new player, and each full reply with the mark opens the welcome window.
    if (std::exchange(account.isNew, false))
        reply["bonusfirst"] = 1;
    return reply;
}

Json jackpot(const Call& call) {
    return {{"jackpot", coins(call.world.jackpot())}};
}

Json leaderboard(const Call& call) {
    // An empty list means no filter. The player's own row is added after the loops, whatever the
    // filter says.
    const auto only = call.query.list("friends");
    Json board;
    for (const auto people : {rivals(), playingFriends()})
        for (const Person& person : people)
            if (only.empty() || std::find(only.begin(), only.end(), person.id) != only.end())
                board[std::string(person.id)] = describePlayer(person);
    const auto name = call.account.socialToken.empty() ? "You" : socialPlayer().name;
    board[std::string(socialPlayer().id)] = describePlayer(name, call.account.level, call.account.experience);
    return board;
}

Json badges(const Call& call) {
    return joined(call.account.badges);
}

Json socialToken(const Call& call) {
    return {{"token", call.account.socialToken}};
}

Json addDevice(const Call& call) {
    if (call.query.text("token").empty())
        throw Refusal{"PARAMS_ERROR"};
    // Adding a token that is already registered changes nothing, so a device may register
    // repeatedly.
    call.account.pushTokens.insert(call.query.text("token"));
    return SUCCESS;
}

Json removeDevice(const Call& call) {
    // A token that is not registered is no error.
    call.account.pushTokens.erase(call.query.text("token"));
    return SUCCESS;
}

// Timed bonuses

Json collectHourlyBonus(const Call& call) {
    Account& account = call.account;
    // The client's countdown shows whole seconds and may end a little early.
    if (call.world.secondsUntil(account.hourlyBonusDue, HOURLY_BONUS_SECONDS) > 1)
        throw Refusal{"TIMER_ERROR"};
    // Read before the series count moves on, so the amount paid is the one shown to the player up
    // to now.
    const Cents bonus = account.hourlyBonus();
    account.balance += bonus;
    // A mega bonus ends the series and the count starts again at 0; any other bonus adds one.
    account.hourlyBonusesInSeries = account.isMegaBonusNext() ? 0 : account.hourlyBonusesInSeries + 1;
    // The next wait runs from the moment of collecting, so a late collection does not bring the
    // following bonus closer.
    account.hourlyBonusDue = call.world.now() + HOURLY_BONUS_SECONDS;
    return {{"bonus", coins(bonus)}, {"balance", coins(account.balance)}, {"bonustime", HOURLY_BONUS_SECONDS}};
}

Json playDailyGame(const Call& call) {
    if (call.world.secondsUntil(call.account.dailyBonusDue, DAILY_BONUS_SECONDS) > 0)
        throw Refusal{"DAYBONUS_TIMENOTCOME"};
    // The wait starts when the game is opened, not when it is finished, so a game that is left
    // halfway uses up its turn.
    call.account.dailyBonusDue = call.world.now() + DAILY_BONUS_SECONDS;
    call.account.dailyGameOpen = true;
    return {{"dailybonus", DAILY_BONUS_SECONDS}};
}

Json finishDailyGame(const Call& call) {
    // Taking the flag while testing it lets each opened game pay once; a second finish finds it
    // false and is refused.
    if (!std::exchange(call.account.dailyGameOpen, false))
        throw Refusal{"DAYBONUS_TIMENOTCOME"};
    // The score comes from the client, so it is held between 0 and 1000 coins: 5000 pays 1000,
    // while -3 or a missing score pays nothing.
    call.account.balance +=
        std::clamp(call.query.integer("score").value_or(0), 0, MOST_DAILY_GAME_COINS) * CENTS_PER_COIN;
    return {{"balance", coins(call.account.balance)}};
}

// Gifts

Json listGifts(const Call& call) {
    // An empty list is sent as an empty string, not as an empty object.
    if (call.account.gifts.empty())
        return "";
    Json gifts;
    for (const auto& [token, gift] : call.account.gifts) {
        const Person* sender = findPlayingFriend(gift.sender);
        gifts[token] = {{"sender", gift.sender},
                        {"nm", sender ? sender->name : "A friend"},
                        {"pic", pictureAddress(call.world.options.origin, gift.sender)},
                        {"type", gift.type}};
    }
    return gifts;
}

Gift takeGift(const Call& call) {
    // extract removes the gift and hands it over in one go, so accepting and deleting share this.
    // An unknown token gives an empty node and a refusal.
    auto taken = call.account.gifts.extract(call.query.text("gift"));
    if (!taken)
        throw Refusal{"GIFT_NOTFOUND_ERROR"};
    return taken.mapped();
}

Json acceptGift(const Call& call) {
    const auto token = call.query.text("gift");
    // Looked up before takeGift, because an accepted gift is no longer in the list and would be
    // reported as not found. The note is written at the end, once the gift has been granted.
    if (call.world.store.get("acceptedGift", token) == call.account.id)
        throw Refusal{"GIFT_UPDATE_ERROR"};
    if (takeGift(call).type == "SPINS")
        grantGiftSpins(call.account, requestedGame(call), token, GIFT_SPINS);
    else
        call.account.balance += GIFT_COINS;
    call.world.store.put("acceptedGift", token, call.account.id);
    return SUCCESS;
}

/// Gifts of free spins stay: each needs a game.
Json acceptAllGifts(const Call& call) {
    // erase_if returns how many gifts it removed, and each is worth the same: three of them add
    // 150 coins.
    const auto taken =
        std::erase_if(call.account.gifts, [](const auto& gift) { return gift.second.type == "CREDITS"; });
    call.account.balance += GIFT_COINS * static_cast<Cents>(taken);
    return SUCCESS;
}

Json deleteGift(const Call& call) {
    takeGift(call);
    return SUCCESS;
}

Json deleteAllGifts(const Call& call) {
    call.account.gifts.clear();
    return SUCCESS;
}

Json giftedFriends(const Call& call) {
    std::vector<std::string_view> ids;
    for (const Person& person : playingFriends())
        if (secondsUntilGiftTo(call, person.id) > 0)
            ids.push_back(person.id);
    return joined(ids);
}

Json sendGifts(const Call& call) {
    const auto type = call.query.text("type");
    const auto recipients = call.query.list("user");
    if ((type != "CREDITS" && type != "SPINS") || recipients.empty())
        throw Refusal{"PARAMS_ERROR"};
    int sent = 0;
    for (const auto& id : recipients) {
        // Only playing friends can receive gifts; one unknown id refuses the call.
        if (!findPlayingFriend(id))
            throw Refusal{"UID_ERROR"};
        // Friends still waiting are skipped without an error, and so is an id listed twice, as its
        // wait has just begun. With three recipients of whom one is waiting, two are sent and the
        // call succeeds; it is refused only when none is left.
        if (secondsUntilGiftTo(call, id) > 0)
            continue;
        call.account.nextGiftTo[id] = call.world.now() + GIFT_PERIOD_SECONDS;
        ++sent;
    }
    if (sent == 0)
        throw Refusal{"GIFT_EXIST_ERROR"};
    return SUCCESS;
}

// Coupons

Coupon requestedCoupon(const Call& call) {
    const auto coupon = call.world.findCoupon(call.query.text("hash"));
    if (!coupon)
        throw Refusal{"COUPON_NOTFOUND_ERROR"};
    // This is a copy, so a caller that changes the coupon has to save it under its code.
    return *coupon;
}

Json redeemCoupon(const Call& call) {
    const auto code = call.query.text("hash");
    Coupon coupon = requestedCoupon(call);
    if (coupon.owner == call.account.id)
        throw Refusal{"COUPON_OWNER_ERROR"};
    // The key is what the account remembers, so codes with the same couponKey count as one coupon.
    if (!call.account.redeemedCoupons.insert(couponKey(code)).second)
        throw Refusal{"COUPON_REDEEMED_ERROR"};
    // The old value is tested: a limit of 5 lets five redemptions through and refuses the sixth,
    // which finds 0. The count lasts only through the save that follows.
    if (coupon.limit-- <= 0)
        throw Refusal{"COUPON_LIMIT_ERROR"};
    call.world.save(code, coupon);

    // The new id names the granted spins, and it is returned for coupons of coins as well.
    const auto bonusKey = call.world.newId();
    if (coupon.type == "SPINS")
        grantGiftSpins(call.account, requestedGame(call), bonusKey, coupon.value);
    else
        call.account.balance += coupon.value * CENTS_PER_COIN;
    return {{"bonusID", bonusKey}, {"couponValue", coupon.value}};
}

/// Whoever shares a coupon gets its value too, once.
Json publishCoupon(const Call& call) {
    Coupon coupon = requestedCoupon(call);
    // The owner is tested first, so a call by another player does not set the published mark. Such
    // a call, like a repeated one, just gets the balance.
    if (coupon.owner == call.account.id && !std::exchange(coupon.published, true)) {
        call.account.balance += coupon.value * CENTS_PER_COIN;
        call.world.save(call.query.text("hash"), coupon);
    }
    return {{"balance", coins(call.account.balance)}};
}

// The size is deduced from the list, so a new route needs only its own entry.
constexpr std::array ROUTES{
    LobbyRoute{"mobile/accept", accept},
    LobbyRoute{"mobile/adddevice", addDevice},
    LobbyRoute{"mobile/deldevice", removeDevice},
    LobbyRoute{"lobby/getjackpot", jackpot},
    LobbyRoute{"lobby/leaderboard", leaderboard},
    LobbyRoute{"lobby/budge", badges},
    LobbyRoute{"lobby/gettoken", socialToken},
    LobbyRoute{"lobby/bonusget", collectHourlyBonus},
    LobbyRoute{"lobby/dailybonusplay", playDailyGame},
    LobbyRoute{"lobby/dailybonusfinish", finishDailyGame},
    LobbyRoute{"lobby/gift", listGifts},
    LobbyRoute{"lobby/giftaccept", acceptGift},
    LobbyRoute{"lobby/giftsaccept", acceptAllGifts},
    LobbyRoute{"lobby/giftdelete", deleteGift},
    LobbyRoute{"lobby/giftsdelete", deleteAllGifts},
    LobbyRoute{"lobby/giftsent", giftedFriends},
    LobbyRoute{"lobby/giftgive", sendGifts},
    LobbyRoute{"lobby/couponaccept", redeemCoupon},
    LobbyRoute{"lobby/couponpublic", publishCoupon},
};

} // namespace

std::span<const LobbyRoute> lobbyRoutes() {
    return ROUTES;
}

Json connect(World& world, const Query& query) {
    if (query.text("userid").empty())
        throw Refusal{"PARAMS_ERROR"};
    // A local copy: the token and the gifts set below last only because the account is saved
    // before the session is opened.
    Account account = world.accountOfUser(query.text("userid"));
    // Replaced on each connection, so connecting without a token clears the old one, and friends
    // are then no longer listed.
    account.socialToken = query.text("token");
    // Gifts need both a token and a wait that has run out. The count fills up to the limit: with
    // 10 waiting, min(4, 2) delivers 2, and with 12 it delivers none.
    if (!account.socialToken.empty() && world.secondsUntil(account.nextGiftDelivery, GIFT_PERIOD_SECONDS) == 0)
        deliverGifts(world, account,
                     std::min(GIFTS_PER_DELIVERY, MOST_GIFTS_WAITING - static_cast<int>(account.gifts.size())));
    world.save(account);
    return {{"sessionid", world.openSession(account)}};
}

void deliverGifts(World& world, Account& account, int count) {
    const auto friends = playingFriends();
    for (int i = 0; i < count; ++i) {
        // Read again for each gift, because the one just added moves on both the sender and the
        // type. Starting from an empty list, the first three are coins and the fourth is spins.
        // The friends list must not be empty, as its size is the divisor.
        const auto waiting = account.gifts.size();
        const bool isSpins = waiting % GIFTS_PER_DELIVERY == GIFTS_PER_DELIVERY - 1;
        // Tokens sort in the order of delivery, which is the order of the gifts window's rows.
        const auto token = std::to_string(1'000'000 + world.store.nextNumber("gift")) + world.newId();
        account.gifts[token] = {std::string(friends[waiting % friends.size()].id), isSpins ? "SPINS" : "CREDITS"};
    }
    // The wait starts again even when no gift was added because the list was full.
    account.nextGiftDelivery = world.now() + GIFT_PERIOD_SECONDS;
}

} // namespace solvenna::devserver
