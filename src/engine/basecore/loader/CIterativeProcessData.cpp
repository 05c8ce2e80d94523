/*
 * Works through a buffer block by block from a repeating timer, then hands the whole buffer to the
 * completion callback.
 */
#include "engine/basecore/loader/CIterativeProcessData.h"

#include "platform/core/Loop.h"

namespace solvenna::engine {

CIterativeProcessData::CIterativeProcessData(Bytes data, std::size_t blockSize, BlockFunction process,
                                             std::function<void(Bytes)> onComplete, Seconds interval)
    : data_(std::move(data)), blockSize_(blockSize), process_(std::move(process)), onComplete_(std::move(onComplete)) {
    callEvery(this, interval, [this] { processBlock(); });
}

void CIterativeProcessData::processBlock() {
    // The last block may be shorter: 10 bytes in blocks of 4 go as 4, 4 and 2, and completion
    // follows within the third tick. Empty data completes on the first tick without a call to
    // process_.
    const std::size_t length = std::min(data_.size() - processed_, blockSize_);
    if (length > 0)
        process_(data_, std::exchange(processed_, processed_ + length), length);
    if (processed_ == data_.size()) {
        // Ends the timer first, since a later tick would find data_ already moved away.
        scope().close();
        onComplete_(std::move(data_));
    }
}

} // namespace solvenna::engine
