/*
 * Reads and replaces one jackpot's winner inside the feature data, where `KEYS` turns the
 * jackpot's index into the member's name.
 */
#include "engine/games/blocks/JackpotWinnerRecord.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Error.h"

namespace solvenna::engine {

namespace {

// Keeps a field that is absent apart from one that holds an empty text.
std::optional<std::string> textOf(const Value& field) {
    return field.exists() ? std::optional(field.text()) : std::nullopt;
}

} // namespace

JackpotWinnerRecord JackpotWinnerRecord::of(const Value& featureData, int index) {
    if (!featureData.isObject() || !hasIndex(KEYS, index))
        return {};
    const Value record = featureData[KEYS[index]];
    if (!record.isObject())
        return {};
    return {textOf(record["name"]), textOf(record["pic"])};
}

void JackpotWinnerRecord::write(CSlotGameServerInterface& server, int index, const std::string& name,
                                const std::string& pic) {
    // An index without a key leaves the amounts alone too.
    if (!hasIndex(KEYS, index))
        return;
    if (Value feature = server.GetFeatureData(); feature.isObject()) {
        feature.set(KEYS[index], Value::object({{"name", name}, {"pic", pic}}));
        server.SetFeatureData(feature);
    }
    // Stands outside the test above, so the amount is cleared even when there is no feature object
    // to hold the winner.
    server.setJackpotValue(index, 0);
}

} // namespace solvenna::engine
