// The cipher of a coded configuration file. Its key follows from the build's seed and the length of the coded file.
#pragma once

#include "platform/core/Bytes.h"

namespace solvenna::engine {

class XMLDecryt {
public:
    /// The bytes come back as they are unless configurations are coded and debugging is off, or if they don't decrypt.
    static Bytes decryptAES256ECB(const Bytes& bytes);

    static Bytes generateDecyptionKey(std::size_t codedLength);
};

} // namespace solvenna::engine
