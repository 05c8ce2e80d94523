/*
 * Runs the fuzz targets as ordinary tests, on their own seeds and on stored inputs.
 */
#include "fuzz/FuzzTargets.h"
#include "platform/simulated/SimulatedFiles.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace solvenna::fuzz {
namespace {

/// A target that refused sound input would never get past its first check.
TEST(FuzzInputsTest, EveryTargetAcceptsItsSeeds) {
    for (const FuzzTarget& target : fuzzTargets()) {
        const std::vector<std::string> seeds = target.seeds(test::contentPath());
        ASSERT_FALSE(seeds.empty()) << target.name;
        // Just the first and last seed are tried, and run() must return true for both.
        EXPECT_TRUE(target.run(seeds.front()) && target.run(seeds.back())) << target.name;
    }
}

TEST(FuzzInputsTest, WhatOnceBrokeAReaderNoLongerDoes) {
    const SimulatedFiles inputs(test::sourcePath("fuzz/inputs"));
    for (const FuzzTarget& target : fuzzTargets())
        for (const File& input : (inputs.application() / target.name).list())
            EXPECT_NO_THROW(target.run(input.read())) << input.path();
}

} // namespace
} // namespace solvenna::fuzz
