/*
 * Orders the rows that the families gave to FeatureClasses and hands out slices of them by phase.
 * The sorting is done while FeatureClasses is being built; the slices rely on it and point into
 * that static table without copying.
 */
#include "engine/slot/features/FeatureTable.h"

#include "engine/slot/features/FeatureClasses.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <set>
#include <utility>

namespace solvenna::engine {

namespace {

std::pair<FeaturePhase, int> placeOf(const FeatureRow& row) {
    return {row.phase, row.rank};
}

/// The rows of the phases from `first` to `last`.
std::span<const FeatureRow> rowsOf(FeaturePhase first, FeaturePhase last) {
    const std::vector<FeatureRow>& rows = FeatureClasses::instance().rows();
    // Binary search on the phase alone works because the rows are sorted by phase first and by
    // rank only within it.
    const auto begin = std::ranges::lower_bound(rows, first, {}, &FeatureRow::phase);
    const auto end = std::ranges::upper_bound(rows, last, {}, &FeatureRow::phase);
    return {begin, end};
}

} // namespace

std::vector<FeatureRow> orderFeatureRows(std::vector<FeatureRow> rows) {
    std::ranges::stable_sort(rows, {}, &placeOf);
    // After sorting, rows with the same place are neighbours, so comparing neighbours is enough.
    const auto tie = std::ranges::adjacent_find(rows, {}, &placeOf);
    if (tie != rows.end())
        throw Error(concat("the feature rows ", tie->className, " and ", std::next(tie)->className,
                           " have the same phase and rank"));
    // The same class in two phases passes the check above, so names are checked separately.
    std::set<std::string_view> names;
    for (const FeatureRow& row : rows)
        if (!names.insert(row.className).second)
            throw Error(concat("the feature ", row.className, " has two rows"));
    return rows;
}

std::span<const FeatureRow> featureRows() {
    return rowsOf(FeaturePhase::METERS, FeaturePhase::WILDS);
}

std::span<const FeatureRow> fixedRespinRows() {
    return rowsOf(FeaturePhase::FIXED_RESPINS, FeaturePhase::FIXED_RESPINS);
}

std::span<const FeatureRow> nudgeRows() {
    return rowsOf(FeaturePhase::NUDGES, FeaturePhase::NUDGES);
}

} // namespace solvenna::engine
