/*
 * Drives a download queue against a simulated network and records what it reports. Each push gives
 * a file a weight, a consumer and a failure callback, while the queue itself reports running dry,
 * giving up on a file and its progress. Both kinds of callback write to one event list, so the
 * tests can check their order.
 */
#include "engine/basecore/loader/CLoadManager.h"
#include "platform/core/Strings.h"
#include "support/RuntimeTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;

class LoadQueueTest : public test::RuntimeTest {
protected:
    LoadQueueTest() {
        sim().network().setHandler([this](const HttpRequest& request) {
            // "lost" fails every time, while "shaky" fails only until three requests for it are on
            // record.
            const bool fails = request.url.ends_with("lost") || (request.url.ends_with("shaky") && tries("shaky") < 3);
            return fails ? SimulatedReply::withStatus(404) : SimulatedReply::ok("data");
        });
    }

    void push(const std::string& name, double weight = 1) {
        const auto consume = [this, name](const Bytes&, Callback) {
            events.push_back(name);
            // Returning false finishes the file at once; true would keep it in flight until the
            // callback is called.
            return false;
        };
        queue->Push("http://cdn.test/" + name, weight, consume,
                    [this](const std::string&) { events.push_back("item"); });
    }
    std::size_t tries(std::string_view name) { return sim().network().requestsTo(name).size(); }

    std::vector<std::string> events;
    std::vector<double> fractions;
    Ref<CLoadManager> queue = make<CLoadManager>(
        this, 2, [this] { events.push_back("dry"); }, [this](const std::string& file) { events.push_back(file); },
        [this](double fraction) { fractions.push_back(fraction); });
};

TEST_F(LoadQueueTest, LoadsAFewAtATimeInOrderAndWeighsTheProgress) {
    push("a", 1);
    push("b", 2);
    push("c", 5);
    // Each test address contains "cdn", so this counts all requests: two, the queue's limit, with
    // "c" still waiting.
    EXPECT_EQ(tries("cdn"), 2U);
    runFor(1s);
    // The weights add up to 8, giving 1/8, 3/8 and 8/8.
    EXPECT_THAT(fractions, ElementsAre(0.125, 0.375, 1));
    push("d");
    runFor(1s);
    EXPECT_THAT(events, ElementsAre("a", "b", "c", "dry", "d", "dry"));
}

TEST_F(LoadQueueTest, TriesElevenTimesASecondApartAndThenGoesOn) {
    push("lost");
    push("shaky");
    // Tries at 0 to 9 s make ten, so "lost" still has its eleventh to come at 10 s.
    runFor(9.9s);
    EXPECT_THAT(events, ElementsAre("shaky"));
    runFor(5s);
    EXPECT_EQ(tries("lost"), 11U);
    EXPECT_THAT(events, ElementsAre("shaky", "item", "http://cdn.test/lost", "dry"));
}

TEST_F(LoadQueueTest, AStoppedQueueOnlyFinishesWhatIsInFlight) {
    for (const char* name : {"a", "b", "c"})
        push(name);
    queue->StopLoading();
    runFor(1s);
    EXPECT_THAT(events, ElementsAre("a", "b"));
    // Files finished after the stop still reach their consumers, but neither progress nor "dry" is
    // reported.
    EXPECT_TRUE(fractions.empty());
    EXPECT_FALSE(queue->IsLoading());
}

TEST_F(LoadQueueTest, AConsumerMayKeepItsFileInFlight) {
    Callback finish;
    const auto defer = [&](const Bytes&, Callback done) {
        finish = std::move(done);
        return true;
    };
    queue->Push("http://cdn.test/a", 1, defer, {});
    runFor(1s);
    EXPECT_TRUE(queue->IsLoading());
    finish();
    // A second call must not finish the file again, so "dry" appears once.
    finish();
    EXPECT_THAT(events, ElementsAre("dry"));
}

} // namespace
} // namespace solvenna::engine
