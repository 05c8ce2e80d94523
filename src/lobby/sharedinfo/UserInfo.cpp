/*
 * Keeps the player's account in step with the server's replies. A full reply enters through
 * setValues() and a short one through setSecondValues(); both share readCommon(), while games,
 * friends and promotions are read from the full one alone. Once a balance is known, a reply
 * replaces it only if its request is recent enough by the shared balance version; the other
 * members are taken in the order in which replies arrive. Fields are set first and announced
 * afterwards. Between replies, a timer runs the friends' gift waits down.
 */
#include "lobby/sharedinfo/UserInfo.h"

#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/net/Url.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solvenna::lobby {

namespace {

constexpr int GIFT_PERIOD_SECONDS = 14400;
/// The wait between two hourly bonuses, for an account that tells no period.
constexpr double HOURLY_BONUS_PERIOD_SECONDS = 3600;

/// Ids are matched without the white space that may lead them; what follows an id is part of it.
std::string_view withoutLeadingSpace(std::string_view id) {
    const std::size_t first = id.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view() : id.substr(first);
}

// Prices are sent in hundredths: 499 becomes 4.99.
double priceOf(const Value& pack) {
    return pack.numberAt("price", 0) / 100;
}

void keepUnlessSent(std::string& field, const Value& sent) {
    field = sent.textOr(field);
}

// The sort needs a consistent order, and NaN would break it, since every comparison with NaN is
// false; rank() therefore maps it to minus infinity. Packs of equal price keep the order in which
// they were sent.
template <class Pack>
void sortByFallingPrice(std::vector<Pack>& packs) {
    // A price that is no number goes last.
    const auto rank = [](const Pack& pack) { return std::isnan(pack.price) ? -HUGE_VAL : pack.price; };
    std::stable_sort(packs.begin(), packs.end(), [&](const Pack& a, const Pack& b) { return rank(a) > rank(b); });
}

/// Fills an empty list. In any other, each newcomer replaces the first entry that it matches, or is dropped.
template <class Entry, class Matches>
void merge(std::vector<Entry>& list, const std::vector<Entry>& newcomers, Matches matches) {
    // The first list is taken as it is, repeated entries included.
    if (list.empty()) {
        list = newcomers;
        return;
    }
    for (const Entry& newcomer : newcomers) {
        const auto known =
            std::find_if(list.begin(), list.end(), [&](const Entry& old) { return matches(old, newcomer); });
        if (known != list.end())
            *known = newcomer;
    }
}

// Matches packs by price. If the list holds 4.99 for 100 and the records bring 499 for 150 and 999
// for 300, the 4.99 pack then buys 150 and the 9.99 pack is dropped. Exact comparison of doubles
// works because both sides come from the same division in priceOf().
template <class Pack>
void mergePacks(std::vector<Pack>& list, const Value& records, int Pack::*amount, std::string_view amountKey) {
    std::vector<Pack> packs;
    for (const Value& record : records) {
        Pack& pack = packs.emplace_back();
        pack.price = priceOf(record);
        pack.*amount = record[amountKey].integer();
    }
    merge(list, packs, [](const Pack& a, const Pack& b) { return a.price == b.price; });
}

} // namespace

// A number may also come as text, provided that it reads as one. Neither setValues() nor
// setSecondValues() repeats this check.
bool UserInfo::canRead(const Value& result) {
    static constexpr std::array NUMBERS = {"balance",
                                           "vip",
                                           "level",
                                           "experience",
                                           "next_level_experience",
                                           "prev_level_experience",
                                           "bet",
                                           "betnext",
                                           "current_level_reward",
                                           "spins",
                                           "gift"};
    static constexpr std::array LISTS = {"games", "friends", "gifts", "lobby", "priceMain", "priceWheel"};
    const auto isNumber = [&result](const char* name) {
        const Value& member = result[name];
        return !member.exists() || ((member.isNumber() || member.isText()) && !std::isnan(member.number()));
    };
    const auto isList = [&result](const char* name) {
        const Value& member = result[name];
        return !member.exists() || member.isArray() || member.isObject();
    };
    return result.isObject() && std::all_of(NUMBERS.begin(), NUMBERS.end(), isNumber) &&
           std::all_of(LISTS.begin(), LISTS.end(), isList);
}

void UserInfo::init() {
    addListener(&UserInfo::onMessage);
    callEvery(this, 1s, [this] { countCooldownsDown(); });
}

void UserInfo::onMessage(const Envelope& msg) {
    if (const auto* ids = msg.as(MsgDef::GIFT_GIVE))
        startCooldowns(*ids);
}

bool UserInfo::setValues(const Value& result, int asked) {
    // Asked before readCommon(), because takeBalance() counts the version on and the question
    // would then be about a later state.
    const bool isNewest = isNewestBalance(asked);
    readCommon(result, isNewest || std::isnan(balance_));
    readGames(result);
    readPromotions(result["promoAndroid"], result["promoAndroidPrice"]);
    // Replaces the waits that were counted down here with those of the reply.
    Friends = result["friends"];
    NumOfFriends = Friends.size();
    GiftPeriod = GIFT_PERIOD_SECONDS;
    Special = result["special"];
    FirstCome = result["bonusfirst"].exists();
    keepUnlessSent(userDBID, result["userid"]);
    announce(false);
    return isNewest;
}

bool UserInfo::setSecondValues(const Value& result, int asked) {
    const bool isNewest = isNewestBalance(asked);
    // Friends, games and promotions stay as the last full reply left them.
    readCommon(result, isNewest || std::isnan(balance_));
    announce(true);
    return isNewest;
}

void UserInfo::readCommon(const Value& result, bool withBalance) {
    // A balance that is missing or no number keeps the one known.
    const double balance = withBalance ? result.numberAt("balance", NOT_A_NUMBER) : NOT_A_NUMBER;
    if (!std::isnan(balance))
        takeBalance(balance);
    // From here on, members that the reply leaves out overwrite what was known, in a short reply
    // too. Only the balance, the version texts and the price lists outlast their absence.
    Vip = result["vip"].integer();
    level_ = result["level"].integer();
    exp_ = result["experience"].number();
    NextLevelExp = result["next_level_experience"].number();
    PrevLevelExp = result["prev_level_experience"].number();
    MaxBet = result["bet"].number();
    MaxBetNext = result["betnext"].number();
    LevelUpReward = result["current_level_reward"].number();
    wheelSpins_ = result["spins"].integer();
    Gifts = result["gifts"];
    GiftsCount = result["gift"].integer();
    readBonus(result);

    keepUnlessSent(versionIPhone, result["versionIPhone"]);
    keepUnlessSent(versionIPad, result["versionIPad"]);
    keepUnlessSent(versionPhoneAndroid, result["versionPhoneAndroid"]);
    keepUnlessSent(versionPadAndroid, result["versionPadAndroid"]);

    mergePacks(mainPriceList, result["priceMain"], &CoinsPriceVO::mcoins, "mcoins");
    // Matters for the first fill; later merges replace packs in place at the same price. The
    // wheel's packs below stay in the order sent.
    sortByFallingPrice(mainPriceList);
    mergePacks(rotationsPriceList, result["priceWheel"], &WheelPriceVO::quantity, "quantity");
}

void UserInfo::readBonus(const Value& result) {
    DailyBonus = result["dailybonus"].integer();
    // Read before the wait, which falls back on it. With a period of 1800, an unreadable wait
    // becomes 1800; without a usable period it becomes 3600; with no wait sent at all it is NaN.
    Bonusperiod = result.numberAt("bonusperiod", NOT_A_NUMBER);
    // A wait that is no number is taken as a whole period, at whose end the account is read again: a wait of 0 would
    // offer a bonus that the server has not made due. One that is absent stays unknown.
    const double wholeWait = std::isfinite(Bonusperiod) ? Bonusperiod : HOURLY_BONUS_PERIOD_SECONDS;
    Bonustime = result["bonustime"].isAbsent() ? NOT_A_NUMBER : result.numberAt("bonustime", wholeWait);
    BonusFull = result.numberAt("fullbonus", 0);
    BonusCollected = result.numberAt("bonuscollected", NOT_A_NUMBER);
    Bonusmore = result.numberAt("bonusmore", NOT_A_NUMBER);
    Bonusreward = result.numberAt("bonusreward", NOT_A_NUMBER);
    Bonuscurrent = result.numberAt("bonuscurrent", NOT_A_NUMBER);
    Bonussmall = result.numberAt("bonussmall", NOT_A_NUMBER);
}

void UserInfo::readGames(const Value& result) {
    Games = result["games"];
    // An absent member keeps the earlier list, while one that is sent replaces it entirely.
    if (result["opengame"].exists())
        OpenGames = split(result["opengame"].text(), ".");
    // A reply can switch this on, but none switches it off here.
    if (result["openall"].looselyEquals(1))
        OpenAll = true;
    // An empty lobby member keeps the previous data and skin. GamesData is assigned first because
    // the skin is read from it.
    if (!result["lobby"].empty()) {
        GamesData = result["lobby"];
        GamesSkinURL = GamesData["skin"].text();
    }
}

void UserInfo::readPromotions(const Value& promotions, const Value& prices) {
    if (!promotions.exists() || !prices.exists())
        return;

    std::vector<PromoVO> offered;
    // Promotions and their prices are parallel lists joined by position. The index runs over the
    // list as sent, so leaving out promotion 0 still pairs promotion 1 with prices[1].
    for (int index = 0; index < promotions.size(); ++index) {
        PromoVO promotion{.url = promotions[index]["Key"].text(), .type = promotions[index]["Value"].text()};
        if (!isHttpAddress(promotion.url)) {
            logLine("A promotion was left out: its art has no http or https address");
            continue;
        }
        for (const Value& pack : prices[index])
            promotion.pricesVO.push_back({{priceOf(pack), pack["coins"].integer()}, pack["id"].integer()});
        sortByFallingPrice(promotion.pricesVO);
        offered.push_back(std::move(promotion));
    }
    // The same art under another type counts as another promotion. Once promoList has entries, a
    // promotion that matches none of them is not added.
    merge(promoList, offered, [](const PromoVO& a, const PromoVO& b) { return a.url == b.url && a.type == b.type; });
}

void UserInfo::setBalance(double balance) {
    takeBalance(balance);
    announce(true);
}

// Leaves the balance version and balanceTakenAt_ alone, unlike setBalance().
void UserInfo::showBalance(double balance) {
    balance_ = balance;
    announce(true);
}

// The version is noted after counting, so balanceTakenAt_ names the version that this balance
// brought about, not the one before it.
void UserInfo::takeBalance(double balance) {
    engine::BalanceVersion& version = engine::BalanceVersion::current();
    version.count();
    balance_ = balance;
    balanceTakenAt_ = version.now();
}

void UserInfo::setLevel(int level) {
    level_ = level;
    announce(true);
}

void UserInfo::setExp(double experience) {
    exp_ = experience;
    announce(true);
}

void UserInfo::setWheelSpins(int spins) {
    wheelSpins_ = spins;
    announce(true);
}

void UserInfo::setFirstName(std::string name) {
    firstName_ = std::move(name);
    announce(true);
}

// The flag is false after a full reply and true after a short one or a single setter, so listeners
// can tell whether friends, games and promotions were read again.
void UserInfo::announce(bool partial) const {
    dispatch(SignalsDef::USER_INFO_UPDATE, partial);
}

// Runs once a second. A wait of 2 goes to 1 and then to 0, where it rests; a friend without a wait
// fails the comparison and is not touched.
void UserInfo::countCooldownsDown() {
    for (Value record : Friends)
        if (const double seconds = record["gift"].number(); seconds > 0)
            record.set("gift", seconds - 1);
}

// A friend is known by the record's "uid", or by its key if there is none. The id " 42" matches
// "42", but "42 " does not. Ids that match no friend are ignored.
void UserInfo::startCooldowns(const std::vector<std::string>& ids) {
    for (auto [key, record] : Friends.members())
        for (const std::string& id : ids)
            if (record.isObject() && withoutLeadingSpace(record["uid"].textOr(key)) == withoutLeadingSpace(id))
                record.set("gift", GIFT_PERIOD_SECONDS);
}

} // namespace solvenna::lobby
