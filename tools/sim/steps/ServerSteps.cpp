// Steps that script replies and steer the stand-in server.

#include "devserver/Server.h"
#include "platform/core/Strings.h"
#include "sim/Simulator.h"
#include "sim/StepTable.h"

#include <cmath>

namespace solvenna::sim {

namespace {

using Outcome = SimulatedReply::Outcome;

/// Reads the words of a `reply` step: the pattern, and then options in any order.
class ReplyReader {
public:
    // Argument 0 is the pattern. The place of the step goes along with the reply, so that the
    // reply can be traced back to the script.
    ReplyReader(const Simulator& sim, const Arguments& args)
        : sim_(sim), args_(args), scripted_{RequestPattern(args.text(0)), args.step().place} {}

    // Walks the arguments from left to right. An option takes its own values by moving `next_` on,
    // so the loop goes on behind them. In "reply PATH times 3 delay 2", "times" is read at 1 and
    // takes 2, and "delay" is read at 3 and takes 4.
    ScriptedReply read() {
        while (next_ < args_.size()) {
            // Kept apart from `next_`, which an option may move, so that a refusal points at the
            // word itself.
            const int index = next_++;
            const Word& word = args_.word(index);
            // A word that is not bare is a body: JSON is written out anew, other text is taken as
            // it is. Quoting thus keeps a body such as "drop" from being read as an option. A bare
            // word is tried as an option first and as a condition after that, so an option's name
            // wins.
            if (word.kind != Word::Kind::Bare)
                replaceBody(word.kind == Word::Kind::Json ? args_.value(index).toJson() : word.text);
            else if (!readOption(word.text) && !scripted_.pattern.addCondition(word.text))
                args_.refuse(index, "a condition, a body or an option of a reply");
        }
        return scripted_;
    }

private:
    // Tells whether the word is an option and, if so, carries it out at once, together with
    // reading its values.
    bool readOption(const std::string& name) {
        // Options that go through own() keep the request from the server; the others leave that as
        // it is. So "drop" means the server never hears of the request, while "lose" by itself
        // only loses the answer. "times 0" is raised to 1.
        const std::map<std::string, Callback> options{
            {"always", [this] { scripted_.times.reset(); }},
            {"times", [this] { scripted_.times = std::max(args_.count(next_++), 1); }},
            {"delay", [this] { scripted_.reply.latency = args_.seconds(next_++); }},
            {"over", [this] { scripted_.reply.duration = args_.seconds(next_++); }},
            {"merge", [this] { scripted_.patch = Value::parse(args_.text(next_++)); }},
            {"file", [this] { replaceBody(args_.file(next_++, sim_)); }},
            {"status", [this] { own().status = args_.count(next_++); }},
            {"drop", [this] { own().outcome = Outcome::NeverAnswer; }},
            {"unreachable", [this] { own().outcome = Outcome::Unreachable; }},
            {"lose", [this] { scripted_.reply.outcome = Outcome::NeverAnswer; }},
            {"cut", [this] { scripted_.reply.outcome = Outcome::CutHalfway; }}};
        const auto option = options.find(name);
        if (option != options.end())
            option->second();
        return option != options.end();
    }

    /// The reply, as one that the server has no part in.
    SimulatedReply& own() {
        // Nothing sets this back, so one option that replaces the answer decides it for the whole
        // step, wherever it stands.
        scripted_.reachesServer = false;
        return scripted_.reply;
    }

    void replaceBody(Bytes body) { own().body = std::move(body); }

    // Both are only references, so a reader must not outlive the step that it reads. read() gives
    // out a copy for that reason.
    const Simulator& sim_;
    const Arguments& args_;
    ScriptedReply scripted_;
    // Starts behind the pattern, which the constructor has read.
    int next_ = 1;
};

// Polls the number, since a request may still be on its way. `actual` is asked anew each time and
// once more for the message.
void expectNumber(Simulator& sim, const std::function<double()>& actual, double wanted) {
    // Amounts are doubles and seldom exact. Against 12.30 a value of 12.304 passes and 12.31 does
    // not; whole numbers have to be equal.
    constexpr double HALF_A_CENT = 0.005;
    if (!sim.waitFor([&] { return std::abs(actual() - wanted) < HALF_A_CENT; }))
        throw Error(concat("the server has ", actual()));
}

void expectAccount(Simulator& sim, const Arguments& args) {
    const auto field = [&] { return sim.server().accountField(args.text(0)); };
    expectNumber(sim, field, args.number(1));
}

// Shares the check for amounts, where the tolerance is too small to let a wrong whole number
// through.
void expectCharges(Simulator& sim, const Arguments& args) {
    const auto charges = [&] { return sim.server().chargeCount(); };
    expectNumber(sim, charges, args.count(0));
}

// Hands the outcomes over one by one, in the order in which they are written.
void forceOutcomes(Simulator& sim, const Arguments& args) {
    for (int index = 0; index < args.size(); ++index)
        sim.server().forceOutcome(args.text(index));
}

// Unlike the outcomes, the stops go over in a single call, as one list. The place in the step is
// the reel: "force stops 4 0 7" puts 4 on the first reel and 7 on the third.
void forceStops(Simulator& sim, const Arguments& args) {
    std::vector<int> stops;
    for (int reel = 0; reel < args.size(); ++reel)
        stops.push_back(args.count(reel));
    sim.server().forceStops(stops);
}

// Each word is a result of its own, so "win loss win" makes three calls in that order.
void forceLuck(Simulator& sim, const Arguments& args) {
    for (int index = 0; index < args.size(); ++index)
        sim.server().forceLuck(args.choice<bool>(index, {{"win", true}, {"loss", false}}));
}

void switchFeature(Simulator& sim, const Arguments& args) {
    sim.server().setFeatureEnabled(args.count(0), args.text(1), args.choice<bool>(2, {{"on", true}, {"off", false}}));
}

} // namespace

void addServerSteps(StepTable& table) {
    using Args = const Arguments&;
    // The reader is a temporary that lives just long enough for read() to return the finished
    // reply.
    table.add("reply PATH HOW...", [](Simulator& sim, Args args) { sim.script().add(ReplyReader(sim, args).read()); });
    table.add("clear replies", [](Simulator& sim, Args) { sim.script().clear(); });
    table.add("meter GAME NAME COUNT",
              [](Simulator& sim, Args args) { sim.server().setMeter(args.count(0), args.text(1), args.count(2)); });
    table.add("account FIELD NUMBER",
              [](Simulator& sim, Args args) { sim.server().setAccountField(args.text(0), args.number(1)); });
    table.add("expect account FIELD NUMBER", expectAccount);
    table.add("expect COUNT spins charged", expectCharges);
    table.add("force OUTCOME...", forceOutcomes);
    table.add("force stops INDEX...", forceStops);
    table.add("force luck RESULT...", forceLuck);
    table.add("feature GAME NAME STATE", switchFeature);
}

} // namespace solvenna::sim
