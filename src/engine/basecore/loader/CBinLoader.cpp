/*
 * Passes the one result of a network load to either a success or a failure callback, skipping an
 * empty one. The XML loader builds on the byte loader by parsing the bytes it delivers. It
 * replaces the cause of a failure with the file's address, so its caller cannot tell a missing
 * file from a malformed one.
 */
#include "engine/basecore/loader/CBinLoader.h"

#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/net/Network.h"

namespace solvenna::engine {

Connection CBinLoader::load(Owner owner, const std::string& url, std::function<void(const Bytes&)> onComplete,
                            std::function<void(const std::string&)> onError, ProgressCallback onProgress) {
    const auto report = [onComplete, onError](const LoadResult& result) {
        if (result.ok() && onComplete)
            onComplete(result.body);
        else if (!result.ok() && onError)
            onError(result.error);
    };
    return runtime().network().load(owner, url, report, std::move(onProgress));
}

Connection CXml::load(Owner owner, const std::string& url, std::function<void(const Xml&)> onComplete,
                      FileCallback onError, ProgressCallback onProgress) {
    // With nobody to take the XML no request is made, so `onError` stays silent too.
    if (!onComplete)
        return {};
    const auto fail = [onError, url](const std::string& /*cause*/) {
        if (onError)
            onError(url);
    };
    const auto parse = [onComplete, fail](const Bytes& bytes) {
        if (const Xml root = Xml::tryParse(bytes))
            onComplete(root);
        else
            fail("not XML");
    };
    return CBinLoader::load(owner, url, parse, fail, std::move(onProgress));
}

} // namespace solvenna::engine
