#include "sim/monkey/FaultyWire.h"

#include "devserver/Server.h"
#include "platform/core/Strings.h"
#include "platform/net/Url.h"

#include <cmath>
#include <regex>

namespace solvenna::sim {

namespace {

constexpr double FAULT_CHANCE = 0.04;
constexpr int LONGEST_DELAY_SECONDS = 12;
// The told balance and the server's are compared as doubles: a difference of 0.004 passes, one of
// 0.01 does not.
constexpr double HALF_A_CENT = 0.005;

constexpr std::array JUNK{
    "", "null", "[]", "{}", "0", "\"text\"", "<html><body>Bad gateway</body></html>", "\xff\xfe\x01"};
// Sent in place of asking the server, so it books nothing; `JUNK` replaces a reply after the
// server has done its work.
constexpr std::array REFUSALS{R"({"cmd": "error", "code": 500})", R"({"cmd": "error", "code": 1003})",
                              R"({"result": {}, "error_description": "SESSION_ERROR"})",
                              R"({"result": {}, "error_description": "UNHEARD_OF_ERROR"})"};

constexpr double MUTATION_CHANCE = 0.25;
constexpr std::array MONEY_REFUSALS{1003, 1006, 1009};
constexpr std::array OTHER_REFUSALS{R"({"cmd": "error", "code": 500})", R"({"cmd": "error"})",
                                    R"({"cmd": "error", "code": "text"})"};
/// The members worth damaging: those of the reply and of the objects that spins and steps nest their results in.
constexpr std::array NESTS{"", "data", "bonus", "data/bonus", "restore", "data/restore"};

constexpr double NUMBER_DAMAGE_CHANCE = 0.2;
// Finite, but close to the largest double: ten times as much is already infinity.
constexpr double HUGE_NUMBER = 1e308;
/// The lobby's server and the games' own.
constexpr std::string_view SERVERS_PATH = "/slot_games/";

bool isPlay(const HttpRequest& request) {
    const std::string path = Url::parse(request.url).path;
    return path.ends_with("/spin") || path.ends_with("/bonus");
}

Value at(const Value& reply, std::string_view nest) {
    Value found = reply;
    for (const std::string& key : split(nest, "/"))
        if (!key.empty())
            found = found[key];
    return found;
}

/// A stand-in for a member's value that a server should not send but might: none, empty, or of the wrong kind.
Value oddValue(Random& random, std::string& how) {
    switch (random.below(8)) {
    case 0: how = "null"; return Value(nullptr);
    case 1: how = "\"\""; return Value("");
    case 2: how = "0"; return Value(0);
    case 3: how = "-1"; return Value(-1);
    case 4: how = "\"odd\""; return Value("odd");
    case 5: how = "[]"; return Value::array();
    case 6: how = "{}"; return Value::object();
    default: how = "1e9"; return Value(1e9);
    }
}

/// A number, or a text that holds just one as the servers write them.
bool isNumeric(const Value& value) {
    // Has to match the whole text: "12.50" and "-3" count, while "1,200", "1e5" and "" do not.
    static const std::regex NUMBER_TEXT(R"(-?[0-9]+(\.[0-9]+)?)");
    return value.isNumber() || (value.isText() && std::regex_match(value.text(), NUMBER_TEXT));
}

/// The paths of the numeric members of the reply and of the objects it holds, however deep, as "result/balance" or
/// "data/lines/0/win".
void findNumbers(const Value& found, const std::string& path, std::vector<std::string>& paths) {
    // Numbers that stand directly in an array are passed over, but objects in it are searched: [5,
    // {"win": 2}] gives only "1/win".
    for (const auto& [key, value] : found.members()) {
        const std::string inner = path.empty() ? key : concat(path, "/", key);
        if (found.isObject() && isNumeric(value))
            paths.push_back(inner);
        else if (value.isObject() || value.isArray())
            findNumbers(value, inner, paths);
    }
}

std::optional<double> balanceIn(const Value& reply) {
    for (const Value& balance : {reply["balance"], reply["result"]["balance"], reply["data"]["balance"]})
        if (balance.exists())
            return balance.number();
    return std::nullopt;
}

} // namespace

SimulatedReply FaultyWire::carry(const HttpRequest& request, const SimulatedNetwork::Handler& ask,
                                 devserver::Server& server) {
    const Fault fault = drawFault();
    lastFault.reset();
    if (fault != Fault::None) {
        ++counts.faults;
        // Even a mere delay clears it, and the balance in a spoiled reply is not noted below, so
        // none can be checked until a later whole reply tells one.
        toldBalance_.reset();
        lastFault = nameOf(fault);
    }
    // Here the server never gets the request, whereas `Lose` and `Cut` let it do its work first.
    // Those two show whether a repeated request is booked again.
    if (fault == Fault::Drop)
        return SimulatedReply::never();
    if (fault == Fault::Unreachable)
        return SimulatedReply::unreachable();
    if (fault == Fault::Refusal)
        return SimulatedReply::ok(random_.pick(REFUSALS));
    if (mutates && isPlay(request) && random_.unit() < MUTATION_CHANCE)
        if (std::optional<SimulatedReply> mutated = mutate(request, ask, server)) {
            ++counts.faults;
            toldBalance_.reset();
            isPlayDamaged_ = true;
            return *mutated;
        }

    SimulatedReply reply = askAndCount(request, ask, server);
    if (fault != Fault::None)
        return spoil(std::move(reply), fault);
    const std::string path = Url::parse(request.url).path;
    if (damagesNumbers && path.starts_with(SERVERS_PATH) && random_.unit() < NUMBER_DAMAGE_CHANCE) {
        // A reply that tells no balance, such as the jackpot's, cannot leave a wrong one shown.
        const bool toldABalance = balanceIn(Value::tryParse(reply.body).value_or(Value{})).has_value();
        damageANumber(reply);
        // `lastFault` is empty before the damage, so a value means that a number was changed. A
        // reply without numbers goes on as a whole one.
        if (lastFault) {
            ++counts.faults;
            if (toldABalance || isPlay(request))
                toldBalance_.reset();
            isPlayDamaged_ = isPlayDamaged_ || isPlay(request);
            return reply;
        }
    }
    // A whole reply to a play ends the doubt that an earlier damaged one left.
    if (isPlay(request))
        isPlayDamaged_ = false;
    if (const auto balance = balanceIn(Value::tryParse(reply.body).value_or(Value{})))
        toldBalance_ = balance;
    return reply;
}

/// A refusal, which the server never sees; or the server's reply with one member taken out or given an odd value.
std::optional<SimulatedReply> FaultyWire::mutate(const HttpRequest& request, const SimulatedNetwork::Handler& ask,
                                                 devserver::Server& server) {
    // Of 100 plays that get here, 18 are refused with one of `MONEY_REFUSALS` (0.3 times 0.6), 12
    // with one of `OTHER_REFUSALS`, and 70 reach the server.
    if (random_.unit() < 0.3) {
        if (random_.unit() < 0.6) {
            const int code = random_.pick(MONEY_REFUSALS);
            lastFault = concat("refused with ", code);
            return SimulatedReply::json(Value::object({{"cmd", "error"}, {"code", code}}));
        }
        const std::string refusal = random_.pick(OTHER_REFUSALS);
        lastFault = concat("refused as ", refusal);
        return SimulatedReply::ok(refusal);
    }
    SimulatedReply reply = askAndCount(request, ask, server);
    std::optional<Value> content = Value::tryParse(reply.body);
    // The server has already been asked, so its reply has to be passed on: on an empty result,
    // `carry` would ask a second time.
    if (!content || !content->isObject())
        return reply;
    std::vector<std::pair<std::string, std::string>> members;
    // A nest that is no object adds nothing. As "data" and "data/bonus" are both listed, a bonus
    // can be lost whole or in one member. The reply's own "cmd" is spared.
    for (const std::string_view nest : NESTS)
        if (const Value found = at(*content, nest); found.isObject())
            for (const std::string& key : found.keys())
                if (!(nest.empty() && key == "cmd"))
                    members.emplace_back(nest, key);
    if (members.empty())
        return reply;
    const auto& [nest, key] = random_.pick(members);
    // `content` is what gets written back, so this relies on `holder` sharing its object with it.
    Value holder = at(*content, nest);
    const std::string name = nest.empty() ? key : concat(nest, "/", key);
    if (random_.unit() < 0.5) {
        holder.remove(key);
        lastFault = concat("without ", name);
    } else {
        std::string how;
        holder.set(key, oddValue(random_, how));
        lastFault = concat(name, " = ", how);
    }
    reply.body = content->toJson();
    return reply;
}

/// One numeric member, chosen at random, made text, null, missing, huge or negative.
void FaultyWire::damageANumber(SimulatedReply& reply) {
    std::optional<Value> content = Value::tryParse(reply.body);
    std::vector<std::string> numbers;
    if (content)
        findNumbers(*content, "", numbers);
    if (numbers.empty())
        return;
    const std::string name = random_.pick(numbers);
    const std::vector<std::string> keys = split(name, "/");
    Value holder = *content;
    // Stops one key short, as a member is changed through its holder: for "result/balance" the
    // holder is "result" and the key "balance".
    for (std::size_t k = 0; k + 1 < keys.size(); ++k)
        holder = holder[keys[k]];
    const std::string& key = keys.back();
    const double number = holder[key].number();
    std::string how;
    switch (random_.below(5)) {
    case 0:
        how = "made \"text\"";
        holder.set(key, "text");
        break;
    case 1:
        how = "made null";
        holder.set(key, nullptr);
        break;
    case 2:
        how = "taken out";
        holder.remove(key);
        break;
    case 3:
        how = "made 1e308";
        holder.set(key, HUGE_NUMBER);
        break;
    default:
        // 250 becomes -250, while zero and numbers already below it become -1, so the result is
        // negative in each case.
        const double negative = number > 0 ? -number : -1;
        how = concat("made ", negative);
        holder.set(key, negative);
    }
    lastFault = concat(name, " ", how, " (was ", number, ")");
    reply.body = content->toJson();
}

// The server may have moved the balance since it was told, so the caller passes the current one to
// compare.
bool FaultyWire::hasToldBalance(double balance) const {
    return toldBalance_ && !isPlayDamaged_ && std::abs(*toldBalance_ - balance) < HALF_A_CENT;
}

std::string_view FaultyWire::nameOf(Fault fault) {
    switch (fault) {
    case Fault::Delay: return "delayed";
    case Fault::Drop: return "request lost";
    case Fault::Unreachable: return "unreachable";
    case Fault::Lose: return "reply lost";
    case Fault::Cut: return "cut";
    case Fault::Status: return "status 503";
    case Fault::Refusal: return "refused";
    case Fault::Junk: return "junk";
    case Fault::HalfBody: return "half a body";
    default: return "none";
    }
}

FaultyWire::Fault FaultyWire::drawFault() {
    // With `spoils` off no number is drawn, so switching it changes the later draws of the same
    // seed.
    if (!spoils || random_.unit() >= FAULT_CHANCE)
        return Fault::None;
    // Picks by place in the enumeration: a new fault has to stand between `Delay` and `HalfBody`,
    // and needs a case in `spoil`, whose default is the delay.
    return static_cast<Fault>(random_.between(static_cast<int>(Fault::Delay), static_cast<int>(Fault::HalfBody)));
}

// Gets only faults that strike after the server has answered; `carry` has dealt with `Drop`,
// `Unreachable` and `Refusal` before.
SimulatedReply FaultyWire::spoil(SimulatedReply reply, Fault fault) {
    switch (fault) {
    case Fault::Lose: return SimulatedReply::never();
    case Fault::Cut: return SimulatedReply::cut(reply.body);
    case Fault::Status: return SimulatedReply::withStatus(503);
    case Fault::Junk: return SimulatedReply::ok(random_.pick(JUNK));
    case Fault::HalfBody: return SimulatedReply::ok(reply.body.substr(0, reply.body.size() / 2));
    default: reply.latency = Seconds{random_.unit() * LONGEST_DELAY_SECONDS}; return reply;
    }
}

SimulatedReply FaultyWire::askAndCount(const HttpRequest& request, const SimulatedNetwork::Handler& ask,
                                       devserver::Server& server) {
    const int chargesBefore = server.chargeCount();
    // Spins count beside the coins, so a purchase that adds only spins is noticed: 100 + 20
    // before, 100 + 70 after.
    const double wealthBefore = server.balance() + server.accountField("spins");
    SimulatedReply reply = ask(request);

    const UrlVariables variables = request.allVariables();
    // A retry that the server answers without a charge is not counted. If it charges again under
    // the same "nocache", `book` finds the repeat.
    if (server.chargeCount() > chargesBefore) {
        ++counts.spins;
        book("the spin " + variables["nocache"].text());
    }
    if (variables.has("purchaseToken") && server.balance() + server.accountField("spins") > wealthBefore) {
        ++counts.purchases;
        book("the purchase " + variables["purchaseToken"].text());
    }
    if (variables.has("guid")) {
        ++counts.bonusSteps;
        // `insert` tells whether the guid is new, so a bonus of five steps adds 5 to the steps but
        // 1 here.
        counts.bonuses += bonusesMet_.insert(variables["guid"].text()).second;
        counts.freeSpins += Value::tryParse(reply.body).value_or(Value{}).has("counter");
    }
    return reply;
}

void FaultyWire::book(const std::string& what) {
    // The words in front, "the spin" or "the purchase", keep the two apart when their identifiers
    // are equal.
    if (!booked_.insert(what).second)
        doubleBooking = what;
}

} // namespace solvenna::sim
