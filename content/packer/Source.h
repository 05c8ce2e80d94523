// A Jsonnet source file together with everything that it imports.
#pragma once

#include "Files.h"

namespace solvenna::packer {

class Source {
public:
    /// Imports are looked for beside the importing file, then in `library`.
    Source(const Path& file, Path library);

    /// The file itself, then its imports in the order in which they are met.
    const std::vector<Path>& files() const { return files_; }

    /// The JSON text that the source yields.
    std::string evaluate(const std::string& movieExtension) const;

private:
    void add(const Path& file);

    Path library_;
    std::vector<Path> files_;
    std::string texts_;
};

} // namespace solvenna::packer
