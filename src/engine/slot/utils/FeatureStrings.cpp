/*
 * Splits the feature string into numbers and fills the structure that a feature asks for. Collect
 * meters are read as pairs or as a triple, while wild reel fields are picked by index from a list
 * that readCharges builds. Wrong lengths lead to default counters, an empty optional, a shorter
 * list or NaN, depending on the reader.
 */
#include "engine/slot/utils/FeatureStrings.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

constexpr std::string_view DELIMETER = ";";

std::vector<CurrentMaxCollectResponseVO> readCounters(std::string_view text, std::size_t count) {
    std::vector<CurrentMaxCollectResponseVO> counters(count);
    const std::vector<int> numbers = splitInts(text, DELIMETER);
    // For two counters "2;15;4;20" gives 2 of 15 and 4 of 20. With too few numbers all counters
    // keep their defaults, even those the text covers; surplus numbers are ignored.
    if (numbers.size() >= 2 * count)
        for (std::size_t counter = 0; counter < count; ++counter)
            counters[counter] = {numbers[2 * counter], numbers[2 * counter + 1]};
    return counters;
}

/// An empty field ends the reading, with the rest of the text as the last element.
std::vector<double> readCharges(std::string_view text) {
    std::vector<double> elements;
    while (!text.empty()) {
        const auto end = text.find(DELIMETER);
        // "5;;7" yields "5" and then ";7" as one last element, because the remainder starts with
        // the separator. "5;" yields a single element.
        const bool isLast = end == 0 || end == std::string_view::npos;
        elements.push_back(toNumber(isLast ? text : text.substr(0, end)));
        text.remove_prefix(isLast ? text.size() : end + 1);
    }
    return elements;
}

double chargeField(std::string_view text, int index) {
    const std::vector<double> elements = readCharges(text);
    // NaN tells a missing field from one reported as 0.
    return hasIndex(elements, index) ? elements[index] : NOT_A_NUMBER;
}

} // namespace

std::optional<CollectFreespinWinResponseVO>
ServerResponsesConverter::makeCollectFreespinsFeatureVO(std::string_view text) {
    const std::vector<double> numbers = splitNumbers(text, DELIMETER);
    // "3;10;2.5" becomes count 3, maximum 10 and win 2.5; more or fewer numbers give no result
    // rather than a partly filled one.
    if (numbers.size() != 3)
        return std::nullopt;
    return CollectFreespinWinResponseVO{toInt(numbers[0]), toInt(numbers[1]), numbers[2]};
}

std::vector<CurrentMaxCollectResponseVO>
ServerResponsesConverter::makeNoddlewicksCollectFeatureVOs(std::string_view text) {
    return readCounters(text, 3);
}

std::vector<CurrentMaxCollectResponseVO>
ServerResponsesConverter::makeEbbenhallCollectFeatureVOs(std::string_view text) {
    return readCounters(text, 4);
}

std::vector<double> CWildReelConverter::getReelsState(std::string_view text) {
    const std::vector<double> elements = readCharges(text);
    // Seven elements give the first five, while three give just three, so callers must not count
    // on five reels.
    const int end = std::min(countOf(elements), CHARGES_ARRAY_END_INDEX);
    if (end <= CHARGES_ARRAY_START_INDEX)
        return {};
    return {elements.begin() + CHARGES_ARRAY_START_INDEX, elements.begin() + end};
}

double CWildReelConverter::getMaxReelCharge(std::string_view text) {
    return chargeField(text, MAX_REEL_CHARGES_INDEX);
}

double CWildReelConverter::getCollectedBonus(std::string_view text) {
    return chargeField(text, COLLECTED_BALANCE_INDEX);
}

WildReelServerResponseVO WildReelServerResponseVO::from(std::string_view text) {
    const unsigned maximum = toUint(CWildReelConverter::getMaxReelCharge(text));
    const double balance = CWildReelConverter::getCollectedBonus(text);
    // "1;2;3;4;5;40;12.5" gives five charges, a maximum of 40 and a balance of 12.5. A maximum of
    // 0 is replaced by the default, and a missing balance by 0 so that NaN does not spread into
    // later sums.
    return {CWildReelConverter::getReelsState(text), maximum != 0 ? maximum : DEFAULT_MAX_REEL_CHARGE,
            std::isnan(balance) ? 0 : balance};
}

} // namespace solvenna::engine
