// One try at loading one file, as bytes or as XML. Closing the owner's scope abandons it.
#pragma once

#include "platform/core/Connection.h"
#include "platform/net/Http.h"

#include <functional>

namespace solvenna {
class Xml;
}

namespace solvenna::engine {

/// Is told the name of a file.
using FileCallback = std::function<void(const std::string& fileName)>;
using ProgressCallback = std::function<void(const LoadProgress&)>;

class CBinLoader {
public:
    /// Reports exactly one outcome; an empty address fails as a missing file does. Each callback may be empty.
    static Connection load(Owner owner, const std::string& url, std::function<void(const Bytes&)> onComplete,
                           std::function<void(const std::string& cause)> onError, ProgressCallback onProgress = {});
};

class CXml {
public:
    /// `onComplete` gets the root element. A file that is not XML fails like one that is missing.
    static Connection load(Owner owner, const std::string& url, std::function<void(const Xml&)> onComplete,
                           FileCallback onError, ProgressCallback onProgress = {});
};

} // namespace solvenna::engine
