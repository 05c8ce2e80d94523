/*
 * Fetches a sound list and passes it on parsed; unreadable text and a failed fetch both arrive as
 * an empty Value, so the callback needs no error path.
 */
#include "engine/core/loader/mobile/SoundListLoader.h"

#include "engine/basecore/loader/CBinLoader.h"
#include "platform/core/Log.h"

namespace solvenna::engine {

Connection SoundListLoader::load(Owner owner, const std::string& url,
                                 std::function<void(const Value&)> onLoadComplete) {
    // Checked before the fetch, so the error reaches the caller at once and not when the file
    // arrives.
    if (!onLoadComplete)
        throw Error("onLoadComplete should be not null");
    return CBinLoader::load(
        owner, url, [onLoadComplete](const Bytes& text) { onLoadComplete(Value::tryParse(text).value_or(Value())); },
        [onLoadComplete, url](const std::string& cause) {
            logLine("file: " + url + "doesn't exists. " + cause);
            onLoadComplete({});
        });
}

} // namespace solvenna::engine
