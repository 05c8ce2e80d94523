/*
 * Checks how scenario text becomes steps, without playing them. One test compares the words cut
 * from a text; the other follows includes through simulated files and matches the errors that
 * mistakes throw, with the file and line that they name.
 */
#include "sim/Scenario.h"

#include "platform/core/Error.h"
#include "platform/simulated/SimulatedFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace solvenna::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Keeps just the text of each word, so that whole steps compare as lists of strings.
std::vector<std::string> wordsOf(const Step& step) {
    std::vector<std::string> words;
    for (const Word& word : step.words)
        words.push_back(word.text);
    return words;
}

TEST(Scenario, CutsLinesIntoWordsQuotesAndJson) {
    const Scenario steps = parseScenario(R"(# a comment
expect title "Say \"hi\" # twice" # another

reply spin name="a b" {"text": "} #",  # inside
  "list": [1]} always
tap item#2)",
                                         "a");
    ASSERT_EQ(steps.size(), 3U);
    EXPECT_THAT(wordsOf(steps[0]), ElementsAre("expect", "title", "Say \"hi\" # twice"));
    EXPECT_THAT(wordsOf(steps[1]),
                ElementsAre("reply", "spin", "name=a b", "{\"text\": \"} #\",  \n  \"list\": [1]}", "always"));
    EXPECT_THAT(wordsOf(steps[2]), ElementsAre("tap", "item#2"));
    EXPECT_EQ(steps[2].place, "a:6");
}

TEST(Scenario, IncludesFilesAndNamesTheLineOfAMistake) {
    const SimulatedFiles files;
    (files.storage() / "parts/start.steps").write("\nwait 1");
    (files.storage() / "circle.steps").write("include circle.steps");
    // This file is never written: its path only names the place of mistakes and the folder in
    // which includes are looked up.
    const std::string path = (files.storage() / "main").nativePath();
    EXPECT_THAT(parseScenario("include parts/start.steps", path).at(0).place, HasSubstr("parts/start.steps:2"));

    for (const auto& mistake : {std::pair("\nexpect a \"b", "main:2: a quote is not closed"),
                                std::pair("reply a {\n[]", "main:1: a bracket is not closed"),
                                std::pair("include missing", "main:1: there is no file"),
                                std::pair("include circle.steps", "circle.steps:1: the includes go round")})
        EXPECT_THAT([&] { parseScenario(mistake.first, path); }, ThrowsMessage<Error>(HasSubstr(mistake.second)));
}

} // namespace
} // namespace solvenna::sim
