// Steps about what has happened: requests, log lines and sounds. The same four expectations serve all three.

#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "sim/Simulator.h"
#include "sim/StepTable.h"

namespace solvenna::sim {

namespace {

// A failing expectation quotes at most this many of the journal's last entries, so that a long run
// does not flood the message.
constexpr std::size_t ENTRIES_IN_ERROR = 12;

// Ties the words of a step to one of the simulator's journals and to the way its arguments are
// read. The journal is a pointer to member, so the table can be filled before there is a simulator
// to look into.
struct Subject {
    std::string word;
    std::string plural;
    Journal Simulator::*journal;
    /// Reads the arguments from `first` on.
    Journal::Matcher (*matcher)(const Arguments& args, int first);
};

// The argument at `first` is the pattern itself, and each one after it has to be a condition on
// the request.
Journal::Matcher matchRequest(const Arguments& args, int first) {
    RequestPattern pattern(args.text(first));
    for (int index = first + 1; index < args.size(); ++index)
        if (!pattern.addCondition(args.text(index)))
            args.refuse(index, "a condition such as name=value");
    // The pattern is captured by value because the matcher is used long after this function has
    // returned.
    return [pattern](const std::string& request) { return pattern.matches(request); };
}

Journal::Matcher matchText(const Arguments& args, int first) {
    // The stars let the words stand anywhere in an entry: "level up" is looked for as "*level
    // up*".
    return [pattern = "*" + args.rest(first) + "*"](const std::string& entry) { return fits(entry, pattern); };
}

// Ticks off a matching entry, looking no earlier than `from`, and keeps trying until one comes or
// the wait runs out.
void expectEntry(const Subject& subject, Simulator& sim, const Arguments& args, std::size_t from) {
    Journal& journal = sim.*subject.journal;
    const auto matches = subject.matcher(args, 0);
    if (!sim.waitFor([&] { return journal.tickOff(matches, from); }))
        throw Error(concat("no such ", subject.word, " came; the last ones were:\n", journal.tail(ENTRIES_IN_ERROR)));
}

// Does not wait: it judges the journal as it stands now. An entry that an earlier expectation has
// ticked off is no offence.
void expectNone(const Subject& subject, Simulator& sim, const Arguments& args) {
    if (const std::string* entry = (sim.*subject.journal).firstUnticked(subject.matcher(args, 0)))
        throw Error("there was " + redactSecrets(*entry));
}

// Argument 0 is the count, so the matcher reads from argument 1.
void expectCount(const Subject& subject, Simulator& sim, const Arguments& args) {
    const auto count = [&, matches = subject.matcher(args, 1)] { return (sim.*subject.journal).count(matches); };
    // Waits for at least the wanted number and then refuses a surplus. With 2 wanted and 3 present
    // the wait ends at once and the second test fails the step; waiting for equality would first
    // use up the whole wait.
    if (!sim.waitFor([&] { return count() >= args.count(0); }) || count() > args.count(0))
        throw Error(concat("there were ", count()));
}

void addExpectations(StepTable& table, const Subject& subject) {
    using Args = const Arguments&;
    table.add(concat("expect ", subject.word, " WHAT..."),
              [subject](Simulator& sim, Args args) { expectEntry(subject, sim, args, 0); });
    // Only entries after the last one ticked off will do, which lets a script insist on an order.
    // The starting point is taken once, before the wait.
    table.add(concat("expect later ", subject.word, " WHAT..."), [subject](Simulator& sim, Args args) {
        expectEntry(subject, sim, args, (sim.*subject.journal).afterLastTick());
    });
    // The subject is copied into the action, since the one passed in is a temporary of
    // addJournalSteps.
    table.add(concat("expect no ", subject.word, " WHAT..."), std::bind_front(expectNone, subject));
    // Both forms are added so that "expect 1 request" and "expect 2 requests" read naturally.
    for (const std::string& noun : {subject.word, subject.plural})
        table.add(concat("expect COUNT ", noun, " WHAT..."), std::bind_front(expectCount, subject));
}

// The number has to be exact: two audible channels with the same sound fail "expect audible". A
// channel that plays at volume 0 counts as silent.
void expectAudible(int wanted, Simulator& sim, const Arguments& args) {
    const auto count = [&, matches = matchText(args, args.size() - 1)] {
        return std::ranges::count_if(sim.runtime().audio().channels(), [&](const Ref<SoundChannel>& channel) {
            return channel->volume() > 0 && matches(channel->sound().name());
        });
    };
    if (!sim.waitFor([&] { return count() == wanted; }))
        throw Error(concat(count(), " such sounds can be heard"));
}

} // namespace

void addJournalSteps(StepTable& table) {
    addExpectations(table, {"request", "requests", &Simulator::requests, matchRequest});
    addExpectations(table, {"log", "logs", &Simulator::log, matchText});
    addExpectations(table, {"sound", "sounds", &Simulator::sounds, matchText});
    table.add("expect audible SOUND", std::bind_front(expectAudible, 1));
    table.add("expect silent SOUND", std::bind_front(expectAudible, 0));
    table.add("forget", [](Simulator& sim, const Arguments&) { sim.forget(); });
}

} // namespace solvenna::sim
