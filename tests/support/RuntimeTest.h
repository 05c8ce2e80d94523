// The fixture of every test that needs a runtime. A trapped error that the test did not take fails it, and so does an
// object that outlives the runtime. SOLVENNA_TEST_LOG=1 in the environment prints the log.
#pragma once

#include "platform/simulated/SimulatedRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvenna::test {

class RuntimeTest : public ::testing::Test {
public:
    /// Lets a test pass `this` as the owner of its callbacks.
    Scope& scope() { return sim().scope(); }

protected:
    explicit RuntimeTest(const SimulatedOptions& options = {});
    ~RuntimeTest() override;

    SimulatedRuntime& sim() { return *runtime_; }

    void runFrames(int count = 1) { sim().runFrames(count); }
    void runFor(Seconds duration) { sim().runFor(duration); }
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Seconds limit = 60s) {
        return sim().runUntil(condition, limit);
    }

    /// The errors trapped so far, which thereby count as expected.
    std::vector<std::string> takeErrors();
    const std::vector<std::string>& logLines() const { return log_; }
    bool hasLogged(std::string_view text) const;

private:
    std::size_t objectsBefore_;
    std::vector<std::string> errors_;
    std::vector<std::string> log_;
    std::unique_ptr<SimulatedRuntime> runtime_;
};

} // namespace solvenna::test
