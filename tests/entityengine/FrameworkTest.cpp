/*
 * Checks what an EntityEngine does when modules, listeners, components and entities are added,
 * removed or throw in the middle of a pass. Probe modules append to one shared trace on messages,
 * updates and removal, and the tests compare that trace as an exact ordered list, so an extra call
 * fails as surely as an absent one. taken() empties the trace, so each comparison covers what
 * happened since the one before.
 */
#include "entityengine/BaseDisplayObject.h"
#include "entityengine/Component.h"
#include "entityengine/modules/Config.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "support/RuntimeTest.h"

namespace solvenna::entityengine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

constexpr Message<> PING{"PING"};
constexpr Message<int> NUMBER{"NUMBER"};

// Its callbacks let a test act from inside the engine's own loops. onPing and onUpdate work once
// each time they are set, while onRemove stays set.
struct Probe : Module {
    Probe(Trace& sharedTrace, std::string ownName) : trace(sharedTrace), name(std::move(ownName)) {}

    void init() override {
        addListener([this](const Envelope& msg) {
            trace.push_back(name + ":" + std::string(msg.name()));
            // The callback is moved out of the field before it runs, so a PING sent from within it
            // cannot start it a second time.
            if (onPing && msg.is(PING))
                std::exchange(onPing, {})();
        });
    }
    void update() override {
        trace.push_back(name);
        if (onUpdate)
            std::exchange(onUpdate, {})();
    }
    void remove() override {
        trace.push_back(name + " removed");
        if (onRemove)
            onRemove();
        // When onRemove throws, this call is skipped; the destroy test takes that path with its
        // module "c".
        Module::remove();
    }

    Trace& trace;
    std::string name;
    Callback onPing;
    Callback onUpdate;
    Callback onRemove;
};

struct OtherProbe : Probe {
    using Probe::Probe;
};

class FrameworkTest : public test::RuntimeTest {
protected:
    Probe& add(const std::string& name) { return root->addModule<Probe>(trace, name); }
    Trace taken() { return std::exchange(trace, {}); }

    Trace trace;
    Ref<EntityEngine> root = sim().stage().add<EntityEngine>();
};

TEST_F(FrameworkTest, AModuleAddedMidwayTakesPartAtOnce) {
    Probe& first = add("a");
    first.onUpdate = [&] { add("b"); };
    runFrames();
    EXPECT_THAT(taken(), ElementsAre("a", "b"));

    // "c" joins while PING is being delivered and still hears it, after the listeners that were
    // there before it.
    first.onPing = [&] { add("c"); };
    first.dispatch(PING);
    EXPECT_THAT(taken(), ElementsAre("a:PING", "b:PING", "c:PING"));
}

TEST_F(FrameworkTest, ARemovedListenerHearsTheRestOfTheOutermostDispatch) {
    Probe& first = add("a");
    Probe& second = add("b");
    // "b" is removed during PING, yet it still hears the nested NUMBER and then the outer PING,
    // because its listener goes only when the outermost dispatch ends.
    first.onPing = [&] {
        second.removeSelf();
        first.dispatch(NUMBER, 1);
    };
    first.dispatch(PING);
    EXPECT_THAT(taken(), ElementsAre("a:PING", "b removed", "a:NUMBER", "b:NUMBER", "b:PING"));

    // Once removed, "b" reaches neither the bus nor its former neighbours: this PING leaves no
    // line in the trace, and the lookup finds nothing.
    second.dispatch(PING);
    EXPECT_EQ(second.findModule<Probe>(), nullptr);
    first.dispatch(PING);
    EXPECT_THAT(taken(), ElementsAre("a:PING"));
}

TEST_F(FrameworkTest, AListenersErrorEndsTheDispatchAndLeavesTheBusSound) {
    Probe& first = add("a");
    add("b");
    // The throw ends the first dispatch before "b" is reached. At the second one "b" alone
    // answers, so the removal of "a" took effect although its dispatch was cut short.
    first.onPing = [&] {
        first.removeSelf();
        throw Error("broken");
    };
    EXPECT_THROW(root->signals.dispatch(PING), Error);
    root->signals.dispatch(PING);
    EXPECT_THAT(taken(), ElementsAre("a:PING", "a removed", "b:PING"));
}

TEST_F(FrameworkTest, GroupsAreApart) {
    int heard = 0;
    Probe& probe = add("a");
    // The listener can dereference as(NUMBER) unchecked because nothing else is sent to "group".
    // The 100 goes to the default group, so heard stays 5 instead of 105, and the probe's own
    // listener records just that one NUMBER.
    probe.addListener([&](const Envelope& msg) { heard += *msg.as(NUMBER); }, "group");
    probe.dispatch(NUMBER, 5, "group");
    probe.dispatch(NUMBER, 100);
    EXPECT_EQ(heard, 5);
    EXPECT_THAT(taken(), ElementsAre("a:NUMBER"));
}

TEST_F(FrameworkTest, AnErrorEndsOnlyThatTicksPass) {
    // Tick one records "a" and throws before "b" has its turn. By tick two the callback is used
    // up, so both run, which gives a, a, b and one error.
    add("a").onUpdate = [] { throw Error("broken"); };
    add("b");
    runFrames(2);
    EXPECT_THAT(taken(), ElementsAre("a", "a", "b"));
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(FrameworkTest, ModulesAreFoundAndRemovedByClass) {
    Probe& plain = add("a");
    EXPECT_THROW(plain.getModule<OtherProbe>(), Error);
    Probe& other = root->addModule<OtherProbe>(trace, "b");
    root->addModule<OtherProbe>(trace, "c");
    // Two modules of this class are present, and the lookup returns the one added first.
    EXPECT_EQ(&plain.getModule<OtherProbe>(), &other);

    // One call removes both OtherProbe modules. Removing "b" again then reports false, and the
    // plain Probe is the one module left.
    EXPECT_TRUE(root->removeModuleByClass<OtherProbe>());
    EXPECT_FALSE(root->removeModule(other));
    EXPECT_THAT(taken(), ElementsAre("b removed", "c removed"));
    EXPECT_EQ(root->modules().size(), 1U);
}

TEST_F(FrameworkTest, DestroyRemovesEachModuleOnceWhateverTheOthersDo) {
    Probe& first = add("a");
    Probe& second = add("b");
    add("c").onRemove = [] { throw Error("broken"); };
    add("d");
    // "b" is removed from within the removal of "a", and destroy() must not remove it again when
    // its own turn comes. The throw in "c" must not keep "d" from being removed either.
    first.onRemove = [&] { second.removeSelf(); };
    delayedCall(this, 1s, [&] { trace.push_back("tween"); });

    root->destroy();
    EXPECT_THAT(taken(), ElementsAre("a removed", "b removed", "c removed", "d removed"));
    root->signals.dispatch(PING);
    // The delayed call was due after 1 s, so 2 s with an empty trace show that destroy() cancelled
    // it.
    runFor(2s);
    EXPECT_THAT(taken(), IsEmpty());
    EXPECT_EQ(sim().stage().numChildren(), 0);
}

TEST_F(FrameworkTest, ADisplayObjectThatIsDroppedLeavesTheBus) {
    auto& tile = root->add<BaseDisplayObject>();
    tile.addListener([&](const Envelope&) { trace.push_back("tile"); });
    tile.dispatch(PING);
    tile.removeFromParent();
    // A frame passes between the removal and the next PING; the test makes no claim about a PING
    // sent within the same frame.
    runFrames();
    root->signals.dispatch(PING);
    EXPECT_THAT(taken(), ElementsAre("tile"));
}

TEST_F(FrameworkTest, ConfigAppliesTheLaterOfTwoItems) {
    // frameRate is given as 60 and then 24, and 24 stays. The unknown item is passed over without
    // stopping the ones after it.
    root->addModule<Config>(R"(<values><item name="frameRate" value="60"/><item name="quality" value="best" desc="x"/>
        <item name="unknown" value="1"/><item name="frameRate" value="24"/></values>)");
    EXPECT_EQ(sim().loop().frameRate(), 24);
    EXPECT_EQ(sim().stage().quality(), StageQuality::Best);
}

struct Part : Component {
    Part(Entity& owner, Trace& sharedTrace, std::string ownName)
        : Component(owner), trace(sharedTrace), name(std::move(ownName)) {}
    void update() override { trace.push_back(name); }

    Trace& trace;
    std::string name;
};

TEST_F(FrameworkTest, EntitiesRunComponentsByIndexThenChildrenThenPostUpdates) {
    const auto parent = make<Entity>();
    const auto child = make<Entity>();
    // The components are added as 5, 0, 3 but run as 0, 3, 5, so the index decides and not the
    // order of adding.
    for (const int index : {5, 0, 3})
        parent->addComponent(make<Part>(*parent, trace, std::to_string(index)), index);
    child->addComponent(make<Part>(*child, trace, "child"));
    child->addPostUpdate([&] { trace.push_back("post"); });
    parent->addChildEntity(child);

    parent->update();
    parent->disable();
    // The parent is disabled by now, so this second update adds nothing to the trace, neither from
    // its components nor from its child.
    parent->update();
    EXPECT_THAT(taken(), ElementsAre("0", "3", "5", "child", "post"));

    Part* first = root->getComponentInEntity<Entity, Part>();
    root->switchEntComponents<Entity, Part>();
    EXPECT_FALSE(first->isEnabled());
    parent->enableComponentsByClass<Part>();
    EXPECT_TRUE(first->isEnabled());
    parent->disableComponents();
    EXPECT_FALSE(first->isEnabled());

    // The component is already known to root, so adding it again does not count twice: three from
    // the parent and one from the child make 4.
    root->addComponent(*first);
    EXPECT_EQ(root->getComponents<Part>().size(), 4U);
    // Removing the parent takes the child and its component along, which is why both lookups come
    // back empty.
    parent->remove();
    EXPECT_THAT(root->getComponents<Part>(), IsEmpty());
    EXPECT_EQ(root->getEntity<Entity>(), nullptr);
}

} // namespace
} // namespace solvenna::entityengine
