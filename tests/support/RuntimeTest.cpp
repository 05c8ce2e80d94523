/*
 * Compares the number of live objects before the runtime is made with the number after it is gone.
 * In between, the runtime's signals fill the lists of errors and log lines that tests read.
 */
#include "support/RuntimeTest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace solvenna::test {

namespace {

std::size_t settledObjectCount() {
    // Objects that nobody owns are freed first, so that they do not count as leaks.
    Object::freeUnowned();
    return Object::liveCount();
}

} // namespace

RuntimeTest::RuntimeTest(const SimulatedOptions& options)
    : objectsBefore_(settledObjectCount()), runtime_(std::make_unique<SimulatedRuntime>(options)) {
    sim().loop().errorTrapped.connect(this, [this](const std::string& error) { errors_.push_back(error); });
    sim().logged.connect(this, [this](const std::string& line, LogLevel) {
        log_.push_back(line);
        if (std::getenv("SOLVENNA_TEST_LOG"))
            std::printf("%8.3f %s\n", now().count(), line.c_str());
    });
}

RuntimeTest::~RuntimeTest() {
    // Destroyed by hand, because as a member it would outlive the checks below and its objects
    // would be counted.
    runtime_.reset();
    EXPECT_THAT(errors_, ::testing::IsEmpty()) << "the loop trapped errors that the test did not expect";
    EXPECT_EQ(settledObjectCount(), objectsBefore_) << "these outlived the runtime:\n" << Object::describeLive();
}

std::vector<std::string> RuntimeTest::takeErrors() {
    // Leaves the list empty, so the destructor fails only on errors trapped later.
    return std::exchange(errors_, {});
}

bool RuntimeTest::hasLogged(std::string_view text) const {
    return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace solvenna::test
