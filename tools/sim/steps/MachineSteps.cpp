// Steps about the machine under the application: its screen, network, disk and services.

#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/services/local/LocalServices.h"
#include "sim/Simulator.h"
#include "sim/StepTable.h"

namespace solvenna::sim {

namespace {

using Args = const Arguments&;
using Outcome = ServiceBehaviour::Outcome;
using Support = ServiceBehaviour::Support;

LocalServices& services(Simulator& sim) {
    return sim.runtime().localServices();
}

// Paths in the steps are relative to the application's storage.
File stored(Simulator& sim, const std::string& path) {
    return sim.runtime().files().storage() / path;
}

// The name "encrypted" is reserved for the encrypted store; every other name opens an ordinary
// one. An ordinary store called "encrypted" can therefore not be reached from a script.
Store& store(Simulator& sim, const std::string& name) {
    return name == "encrypted" ? sim.runtime().stores().encrypted() : sim.runtime().stores().open(name);
}

// The size is parsed before the event starts, and only the resizing itself runs inside the loop.
void resize(Simulator& sim, Args args) {
    const StageSize size = StageSize::parse(args.text(0));
    sim.runtime().loop().runEvent([&] { sim.runtime().stage().resize(size.width, size.height); });
}

// The state comes first so that std::bind_front can fix it, which leaves the signature that the
// table calls.
void setActive(bool active, Simulator& sim, Args) {
    sim.act([&] { services(sim).device().setActive(active); });
}

// Takes any number of products: the remaining words are joined and split at the spaces, so a
// product's name cannot hold a space.
void payElsewhere(Simulator& sim, Args args) {
    services(sim).billing().payElsewhere(split(args.rest(0), " "));
}

// Polls until the file's presence is as wanted. The message tells the opposite of what was wanted,
// since that is what was found.
void expectFile(bool wanted, Simulator& sim, Args args) {
    if (!sim.waitFor([&] { return stored(sim, args.text(0)).exists() == wanted; }))
        throw Error(args.text(0) + (wanted ? " is not in the storage" : " is in the storage"));
}

// Waits for the file first, so that a missing one is reported as missing and not as one with the
// wrong text.
void expectFileText(Simulator& sim, Args args) {
    constexpr int SHOWN_CHARACTERS = 200;
    expectFile(true, sim, args);
    // Read afresh at every poll, as the application may still be writing. A file that cannot be
    // read counts as empty, and space around the text, such as a closing line break, does not
    // matter.
    const auto text = [&] { return trim(stored(sim, args.text(0)).tryRead().value_or("")); };
    // The wanted text is a pattern for the whole trimmed content, not for a part of it.
    if (!sim.waitFor([&] { return fits(text(), args.rest(1)); }))
        throw Error(concat("the file holds \"", substring(text(), 0, SHOWN_CHARACTERS), '"'));
}

// Polls the store, because the application may save the value some frames after the step that
// caused it.
void expectStored(Simulator& sim, Args args) {
    const auto value = [&] { return store(sim, args.text(0)).get(args.text(1)); };
    // Either kind of equality will do, so a script need not know in which type the application
    // stored the value.
    if (!sim.waitFor([&] { return value().looselyEquals(args.value(2)) || value() == args.value(2); }))
        throw Error("the store holds " + value().toJson());
}

/// Adds "service NAME STATE", which sets one field of the services' behaviour to one of the choices.
template <class T>
void addSwitch(StepTable& table, const char* name, T ServiceBehaviour::*field,
               const std::map<std::string, T>& choices) {
    // Everything is captured by value: the map of choices is a local of addServiceSteps and is
    // gone by the time a step runs.
    table.add(concat("service ", name, " STATE"),
              [=](Simulator& sim, Args args) { services(sim).behaviour().*field = args.choice(0, choices); });
}

// Two kinds of switch are set here: whether a service can be used at all, and how a request to it
// ends. They are separate fields, so a script can have billing present and still let each purchase
// fail.
void addServiceSteps(StepTable& table) {
    using Behaviour = ServiceBehaviour;
    // One set of words serves all five services, so a new state has to be added only here.
    const std::map<std::string, Support> supports{
        {"present", Support::Present}, {"refused", Support::Refused}, {"absent", Support::Absent}};
    addSwitch(table, "social", &Behaviour::social, supports);
    addSwitch(table, "billing", &Behaviour::billing, supports);
    addSwitch(table, "push", &Behaviour::push, supports);
    addSwitch(table, "attribution", &Behaviour::attribution, supports);
    addSwitch(table, "identity", &Behaviour::identity, supports);

    // These outcomes stay in force until another step sets them, since the step only writes a
    // field of the behaviour.
    const std::map<std::string, Outcome> outcomes{
        {"succeed", Outcome::Succeed}, {"cancel", Outcome::Cancel}, {"fail", Outcome::Fail}};
    addSwitch(table, "login", &Behaviour::login, outcomes);
    addSwitch(table, "dialog", &Behaviour::dialog, outcomes);
    addSwitch(table, "post", &Behaviour::post, outcomes);
    addSwitch(table, "purchase", &Behaviour::purchase, outcomes);
    addSwitch(table, "registration", &Behaviour::registration, outcomes);

    // The session is a state of the social service itself and not a field of the behaviour, so
    // addSwitch cannot serve here.
    table.add("service session STATE", [](Simulator& sim, Args args) {
        services(sim).social().setSession(args.choice<bool>(0, {{"open", true}, {"closed", false}}));
    });
    table.add("service paid PRODUCT...", payElsewhere);
    // The list is handed on as one text, so it has to be a single argument.
    table.add("service friends IDS",
              [](Simulator& sim, Args args) { services(sim).behaviour().chosenFriends = args.text(0); });
    table.add("service delay SECONDS",
              [](Simulator& sim, Args args) { services(sim).behaviour().dialogTime = args.seconds(0); });
    table.add("service dpi NUMBER",
              [](Simulator& sim, Args args) { services(sim).behaviour().dotsPerInch = args.number(0); });
    table.add("service version TEXT",
              [](Simulator& sim, Args args) { services(sim).behaviour().applicationVersion = args.text(0); });
}

void addStorageSteps(StepTable& table) {
    table.add("disk STATE", [](Simulator& sim, Args args) {
        sim.runtime().files().setDiskFull(args.choice<bool>(0, {{"full", true}, {"free", false}}));
    });
    table.add("write PATH TEXT...", [](Simulator& sim, Args args) { stored(sim, args.text(0)).write(args.rest(1)); });
    table.add("write PATH from FILE",
              [](Simulator& sim, Args args) { stored(sim, args.text(0)).write(args.file(1, sim)); });
    table.add("delete PATH", [](Simulator& sim, Args args) { stored(sim, args.text(0)).remove(); });
    // Leaves a file as a broken-off write would: only its first half. The division rounds down, so
    // 7 bytes become 3 and a single byte becomes none.
    table.add("cut PATH", [](Simulator& sim, Args args) {
        const File file = stored(sim, args.text(0));
        // The copy has to live until the write is done, because the view below points into it.
        const Bytes bytes = file.read();
        file.write(std::string_view(bytes).substr(0, bytes.size() / 2));
    });
    // Saves at once, so the value is not left waiting for the application's next save.
    table.add("store STORE KEY VALUE",
              [](Simulator& sim, Args args) { store(sim, args.text(0)).set(args.text(1), args.value(2)).save(); });
    // Presence and absence share one function, with the wanted state bound in front.
    table.add("expect file PATH", std::bind_front(expectFile, true));
    table.add("expect no file PATH", std::bind_front(expectFile, false));
    table.add("expect file PATH TEXT...", expectFileText);
    table.add("expect stored STORE KEY VALUE", expectStored);
}

} // namespace

void addMachineSteps(StepTable& table) {
    table.add("size WIDTHxHEIGHT", resize);
    table.add("launch LINK", [](Simulator& sim, Args args) { services(sim).device().launch({args.text(0)}); });
    // The same function serves both directions, and it runs through sim.act like something the
    // player does.
    table.add("activate", std::bind_front(setActive, true));
    table.add("deactivate", std::bind_front(setActive, false));
    table.add("network STATE", [](Simulator& sim, Args args) {
        sim.runtime().network().setOnline(args.choice<bool>(0, {{"online", true}, {"offline", false}}));
    });
    table.add("network latency SECONDS",
              [](Simulator& sim, Args args) { sim.runtime().network().setLatency(args.seconds(0)); });
    addServiceSteps(table);
    addStorageSteps(table);
}

} // namespace solvenna::sim
