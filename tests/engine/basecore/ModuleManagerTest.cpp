/*
 * Checks how modules and their items are added, stepped, sent messages and removed, above all when
 * this happens in the middle of a pass. Recorders write each event into a shared journal, whose
 * order the tests compare, and their one-time hooks change the lists from inside a step or a
 * message. The spy module from the base fixture is present from the start, so it takes part in
 * broadcasts and in child positions.
 */
#include "engine/Tweens.h"
#include "engine/basecore/CDelay.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/shared/MessagesVO.h"
#include "platform/display/Stage.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

constexpr Message<> PING{"PING"};

/// Writes what happens to it into a journal, and runs a hook once.
template <class Base>
class Recorder : public Base {
public:
    Recorder(std::shared_ptr<Journal> journal, std::string name, int answer)
        : journal_(std::move(journal)), name_(std::move(name)), answer_(answer) {}

    void Update() override { note(" steps"); }
    int ProcessMessage(const Envelope&) override {
        note(" hears");
        return answer_;
    }
    // Written before the base class disposes, so an owner's entry comes ahead of those of its
    // items and owned modules.
    void dispose() override {
        journal_->push_back(name_ + " ends");
        Base::dispose();
    }

    Callback once;

private:
    void note(const char* what) {
        journal_->push_back(name_ + what);
        // The hook is taken out before it runs, so it is not called again if it throws or causes
        // another entry.
        if (once)
            std::exchange(once, nullptr)();
    }

    // Shared, because the fixture's own members are destroyed before its base, and a module
    // disposed after that still needs a journal to write to.
    std::shared_ptr<Journal> journal_;
    std::string name_;
    int answer_;
};

using Module = Recorder<CModule>;
using Item = Recorder<Updatable>;

class ModuleManagerTest : public test::ModuleTest {
protected:
    Module& addModule(const char* name, int answer = 0) { return manager().Add<Module>(journal_, name, answer); }
    Item& addItem(const char* name, int answer = 0) { return spy().updater().add<Item>(journal_, name, answer); }
    Journal take() { return std::exchange(*journal_, {}); }
    const std::shared_ptr<Journal>& journal() const { return journal_; }

private:
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

TEST_F(ModuleManagerTest, AnswersAreOredAndTheSenderIsLeftOutOnlyOnRequest) {
    Module& sender = addModule("a", 4);
    addModule("b", 1);
    addModule("c", 1);
    addModule("d", 2);
    // 1 | 1 | 2 is 3, where a sum would give 4. Including the sender adds its 4 and makes 7.
    EXPECT_EQ(sender.SendMessageExclude(PING), 3);
    EXPECT_EQ(sender.SendMessageToAll(PING), 7);
}

TEST_F(ModuleManagerTest, AnOptionalPayloadMayBeLeftOut) {
    spy().onMessage = [](const Envelope& msg) {
        // The payload is itself an optional, so a message without reels can be told from one with
        // an empty list.
        const auto& reels = *msg.as(MessagesVO::START_SLOTS);
        return reels ? countOf(*reels) : -1;
    };
    EXPECT_EQ(manager().SendMessage(MessagesVO::START_SLOTS), -1);
    EXPECT_EQ(manager().SendMessage(MessagesVO::START_SLOTS, std::vector{0, 4}), 2);
}

TEST_F(ModuleManagerTest, ABroadcastReachesWhatIsLiveAtItsTurnDespiteAPurge) {
    Module& first = addModule("a");
    Module& second = addModule("b");
    addModule("c");
    Module& last = addModule("d");
    // The hook runs while b is hearing the message. It removes a, b and d, and adding e clears
    // removed modules out of the list. The broadcast must still go on with c, skip d and reach e.
    second.once = [&] {
        first.RemoveSelf();
        second.RemoveSelf();
        last.RemoveSelf();
        addModule("e");
    };
    manager().SendMessage(PING);
    EXPECT_THAT(take(), ElementsAre("a hears", "b hears", "a ends", "b ends", "d ends", "c hears", "e hears"));
}

TEST_F(ModuleManagerTest, ARemovedModuleIsSilentButIsFoundUntilTheNextAdd) {
    const Ref<Module> module = addModule("a");
    module->RemoveSelf();
    // A second removal does nothing, so "a ends" appears once.
    manager().removeModule(*module);
    EXPECT_THAT(take(), ElementsAre("a ends"));
    EXPECT_EQ(module->parent(), nullptr);
    module->SendMessageToAll(PING);
    EXPECT_EQ(spy().count(PING), 0);

    // The lookup still finds the removed module, because the list is only cleared by the next Add.
    EXPECT_EQ(manager().GetModule<Module>(), module.get());
    manager().Add<CModule>();
    EXPECT_EQ(manager().GetModule<Module>(), nullptr);
}

TEST_F(ModuleManagerTest, AModuleRemovedByAReceiverOfItsOwnBroadcastSendsNothingAfterIt) {
    constexpr Message<> PONG{"PONG"};
    CModule& sender = manager().Add<CModule>();
    spy().onMessage = [&](const Envelope& msg) {
        if (msg.is(PING))
            sender.RemoveSelf();
        return 0;
    };
    int calls = 0;
    int made = 0;
    // Everything happens within one event, so the later calls are made on a sender that was
    // removed moments before. Each must have no effect, and AddNew must not even call its
    // function.
    runtime().loop().runEvent([&] {
        sender.SendMessageExclude(PING);
        EXPECT_EQ(sender.SendMessageToAll(PONG), 0);
        LobbyDataSender::from(sender, &LobbyDataSender::sendUpBonusOrFreeSpinsEnd);
        sender.updater().add<CDelay>(0, 0.1s, [&] { ++calls; });
        callLater(sender, 0.1s, [&] { ++calls; });
        tween(sender, sender, 0.1s).alpha(0).then([&] { ++calls; });
        sender.Add<CModule>();
        sender.AddNew([&] {
            ++made;
            return make<CModule>();
        });
    });
    runFor(1s);
    EXPECT_EQ(spy().count(PONG), 0);
    EXPECT_THAT(lobbyEvents, IsEmpty());
    EXPECT_EQ(calls + made, 0);
    // Only the spy is left.
    EXPECT_EQ(manager().numChildren(), 1);
}

TEST_F(ModuleManagerTest, AnItemEndsWithThePartThatStartedIt) {
    CModule& module = manager().Add<CModule>();
    Scope part;
    Scope gone;
    gone.close();
    int calls = 0;
    CDelay& delay = module.updater().add<CDelay>(0, 0.1s, [&] { ++calls; });
    // The first delay ends with `part`, which closes before it fires, and the third is tied to a
    // scope that was already closed. Only the second, tied to its own live module, adds its 10.
    delay.endWith(part);
    module.updater().add<CDelay>(1, 0.1s, [&] { calls += 10; }).endWith(module);
    module.updater().add<CDelay>(2, 0.1s, [&] { calls += 100; }).endWith(gone);
    part.close();
    EXPECT_FALSE(delay.IsLive());
    runFor(1s);
    EXPECT_EQ(calls, 10);
}

TEST_F(ModuleManagerTest, AnOwnedModuleEndsWithItsOwnerAfterTheOwnersStepsAndBeforeItsItems) {
    Module& owner = addModule("owner");
    const auto own = [&](const char* name) {
        const auto module = make<Module>(journal(), name, 0);
        owner.AddOwned(module);
        return module;
    };
    own("a");
    // Removed before its owner, so it must not end a second time when the owner does.
    own("gone")->RemoveSelf();
    own("b");
    owner.updater().add<Item>(journal(), "item", 0);
    take();
    owner.RemoveSelf();
    // Owned modules end in reverse order of adding. A module handed to an owner that has ended is
    // not live either.
    EXPECT_THAT(take(), ElementsAre("owner ends", "b ends", "a ends", "item ends"));
    EXPECT_FALSE(own("late")->IsLive());
}

TEST_F(ModuleManagerTest, RemovalEndsCallbacksAndItemsAndAddingAgainRevives) {
    const Ref<CModule> module = manager().Add<CModule>();
    int calls = 0;
    const auto arm = [&] {
        callLater(*module, 0.1s, [&] { ++calls; });
        module->updater().add<CDelay>(0, 0.1s, [&] { ++calls; });
    };
    // What was armed before the removal stays cancelled, even though the module is added again
    // before it falls due. Arming once more gives the two calls.
    arm();
    module->RemoveSelf();
    manager().Add(module);
    runFor(1s);
    EXPECT_EQ(calls, 0);
    arm();
    runFor(1s);
    EXPECT_EQ(calls, 2);
}

TEST_F(ModuleManagerTest, AStepReachesNewModulesAndSurvivesAnError) {
    // The hook adds c and then throws. The pass still reaches b and c in the same frame, and the
    // error is recorded.
    addModule("a").once = [this] {
        addModule("c");
        throw Error("broken art");
    };
    addModule("b");
    runFrames();
    EXPECT_THAT(take(), ElementsAre("a steps", "b steps", "c steps"));
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(ModuleManagerTest, TheOthersHearAMessageAtWhichOneFailsAndOnlyAModuleMarkedSoEnds) {
    addModule("a", 1);
    Module& feature = addModule("feature", 2);
    feature.endOnFailure();
    feature.once = [] { throw Error("no art for that multiplier"); };
    Module& core = addModule("core", 4);
    core.once = [] { throw Error("no such cell"); };
    addModule("d", 8);
    // The answers of the two that throw are lost, which leaves 1 | 8 = 9. Only `feature` was
    // marked to end on failure, so the next message gives 1 | 4 | 8 = 13.
    EXPECT_EQ(manager().SendMessage(PING), 9);
    EXPECT_THAT(take(), ElementsAre("a hears", "feature hears", "feature ends", "core hears", "d hears"));
    EXPECT_EQ(takeErrors().size(), 2U);
    EXPECT_EQ(manager().SendMessage(PING), 13);
    EXPECT_THAT(take(), ElementsAre("a hears", "core hears", "d hears"));
}

TEST_F(ModuleManagerTest, DisposalGoesFromLastToFirstAndIsFinal) {
    addModule("a", 1);
    addModule("b", 1);
    manager().dispose();
    // Add still returns a module after the disposal, but it is not live and hears nothing.
    EXPECT_FALSE(addModule("late", 1).IsLive());
    EXPECT_EQ(manager().SendMessage(PING), 0);
    EXPECT_THAT(take(), ElementsAre("b ends", "a ends"));
}

TEST_F(ModuleManagerTest, BehindPutsTheTargetDirectlyBelowFromEitherSide) {
    Module& a = addModule("a");
    Module& b = addModule("b");
    Module& c = addModule("c");
    const auto order = [&] { return std::vector{manager().indexOf(a), manager().indexOf(b), manager().indexOf(c)}; };
    // The spy has position 0, so the three start at 1, 2 and 3. The argument is the one that
    // moves: a goes directly below c, and b slides down to 1.
    c.Behind(a);
    EXPECT_THAT(order(), ElementsAre(2, 1, 3));
    b.Behind(c);
    EXPECT_THAT(order(), ElementsAre(3, 2, 1));
    c.ToTop();
    EXPECT_THAT(order(), ElementsAre(2, 1, 3));
}

TEST_F(ModuleManagerTest, HeavyAnimationsFollowTheFrameRateWhileThePointerIsOnStage) {
    std::vector<bool> verdicts;
    spy().onMessage = [&](const Envelope& msg) {
        verdicts.push_back(*msg.as(MessagesVO::ENABLE_HEAVY_ANIMATION));
        return 0;
    };
    sim().loop().setFrameRate(24);
    // The first verdict comes with frame 150, and 24 frames a second is enough for a true one.
    runFrames(149);
    EXPECT_TRUE(verdicts.empty());
    runFrames();
    EXPECT_THAT(verdicts, ElementsAre(true));

    sim().loop().setFrameRate(20);
    sim().stage().movePointer({1, 1});
    sim().stage().leavePointer();
    // With the pointer off the stage no verdict comes, although 20 frames a second is too slow.
    // Once it is back, 3600 frames bring exactly one more, false, and the next frame brings the
    // third.
    runFrames(1000);
    EXPECT_EQ(verdicts.size(), 1U);
    sim().stage().movePointer({5, 5});
    runFrames(3600);
    EXPECT_THAT(verdicts, ElementsAre(true, false));
    runFrames();
    EXPECT_EQ(verdicts.size(), 3U);
    EXPECT_EQ(CModuleManager::fps(), 30);
}

TEST_F(ModuleManagerTest, ItemsMayComeAndGoDuringAPass) {
    Item& first = addItem("a");
    Item& second = addItem("b");
    addItem("c");
    // The hook removes its own item and the next one during the pass. The item b therefore does
    // not step at all, while d, added in the same pass, does.
    first.once = [&] {
        first.RemoveSelf();
        second.RemoveSelf();
        addItem("d");
    };
    runFrames(2);
    EXPECT_THAT(take(), ElementsAre("a steps", "a ends", "b ends", "c steps", "d steps", "c steps", "d steps"));
    spy().RemoveSelf();
    // The items end with their module, in the order in which they were added.
    EXPECT_THAT(take(), ElementsAre("c ends", "d ends"));
}

TEST_F(ModuleManagerTest, AnItemsMessageHasFourReaches) {
    Item& sender = addItem("sender", 16);
    addItem("sibling", 1);
    spy().onMessage = [](const Envelope&) { return 2; };
    addModule("other", 4);
    // The sender's own 16 is missing from each answer. The reaches are the sibling items (1), the
    // module that holds them (2), the other modules (4) and both kinds of module (2 | 4 = 6).
    EXPECT_EQ(sender.SendUpdaterMessage(PING), 1);
    EXPECT_EQ(sender.SendOwnModuleMessage(PING), 2);
    EXPECT_EQ(sender.SendModuleMessageExclude(PING), 4);
    EXPECT_EQ(sender.SendModuleMessage(PING), 6);
}

} // namespace
} // namespace solvenna::engine
