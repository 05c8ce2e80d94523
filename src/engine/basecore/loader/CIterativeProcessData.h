// Runs a function over bytes, one block for each tick of a timer, so that a large file does not hold up the frames.
#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

class CIterativeProcessData final : public Object {
public:
    using BlockFunction = std::function<void(Bytes& data, std::size_t start, std::size_t length)>;

    /// The first block follows after one interval. The work ends when this object is freed.
    CIterativeProcessData(Bytes data, std::size_t blockSize, BlockFunction process,
                          std::function<void(Bytes)> onComplete, Seconds interval);

private:
    void processBlock();

    Bytes data_;
    std::size_t blockSize_;
    BlockFunction process_;
    std::function<void(Bytes)> onComplete_;
    std::size_t processed_ = 0;
};

} // namespace solvenna::engine
