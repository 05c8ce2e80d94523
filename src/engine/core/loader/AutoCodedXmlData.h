// Loads a configuration by its base name: the plain file while debugging, and the coded one otherwise. When the plain
// file is missing, debugging is switched off for the rest of the run and the coded file is tried.
#pragma once

#include "engine/basecore/loader/CBinLoader.h"

namespace solvenna {
class Xml;
}

namespace solvenna::engine {

class AutoCodedXmlData final : public Object {
public:
    /// `onComplete` gets the document, and `onError` the base name: at once when there is no form to try. They
    /// end with `owner`.
    AutoCodedXmlData(Owner owner, std::string baseName, std::function<void(const Xml&)> onComplete,
                     FileCallback onError, ProgressCallback onProgress = {});

    /// Nobody is called back afterwards.
    void dispose() { scope().close(); }

private:
    void tryNextForm();
    void OnLoadComplete(const Bytes& bytes);

    std::string baseName_;
    std::function<void(const Xml&)> onComplete_;
    FileCallback onError_;
    ProgressCallback onProgress_;
    int nextForm_;
};

} // namespace solvenna::engine
