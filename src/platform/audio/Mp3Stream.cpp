/*
 * Decodes an MP3 held in memory into float stereo frames through mpg123. The library pulls its
 * input through two callbacks, which walk a shared byte string with an offset of their own, so
 * several streams can play the same bytes at once. The constructor fixes the output format and
 * opens the handle that reading, seeking and measuring then work on.
 */
#include "platform/audio/Mp3Stream.h"

#include "platform/core/Error.h"

#include <mpg123.h>

#include <cstdio>

namespace solvenna {

struct Mp3Stream::Decoder {
    std::shared_ptr<const std::string> bytes;
    std::size_t offset = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr), &mpg123_delete};

    static ssize_t readBytes(void* self, void* into, std::size_t size) {
        auto& decoder = *static_cast<Decoder*>(self);
        // copy() shortens the count at the end of the bytes, and a count of 0 tells mpg123 that
        // the input is over. It would throw for an offset past the end, which seekBytes never
        // sets.
        const std::size_t count = decoder.bytes->copy(static_cast<char*>(into), size, decoder.offset);
        decoder.offset += count;
        return static_cast<ssize_t>(count);
    }

    static off_t seekBytes(void* self, off_t distance, int origin) {
        auto& decoder = *static_cast<Decoder*>(self);
        const auto size = static_cast<off_t>(decoder.bytes->size());
        // With 1000 bytes, SEEK_END and a distance of -128 give 872.
        const off_t base = origin == SEEK_END ? size : origin == SEEK_CUR ? static_cast<off_t>(decoder.offset) : 0;
        const off_t target = base + distance;
        if (target < 0 || target > size) {
            return -1;
        }
        decoder.offset = static_cast<std::size_t>(target);
        return target;
    }
};

Mp3Stream::Mp3Stream(std::shared_ptr<const std::string> bytes) : decoder_(std::make_unique<Decoder>()) {
    decoder_->bytes = std::move(bytes);
    mpg123_handle* handle = decoder_->handle.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
    mpg123_param(handle, MPG123_FORCE_RATE, SAMPLE_RATE, 0);
    // Clears every accepted format, so that the next call leaves just one. Its interleaved float
    // pairs match SampleFrame, which lets read() decode straight into the caller's frames.
    mpg123_format_none(handle);
    mpg123_format(handle, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(handle, &Decoder::readBytes, &Decoder::seekBytes, nullptr);
    // Opening may already read, so the bytes must be in place by now.
    if (mpg123_open_handle(handle, decoder_.get()) != MPG123_OK) {
        throw Error(std::string("the MP3 decoder cannot start: ") + mpg123_strerror(handle));
    }
}

Mp3Stream::~Mp3Stream() = default;

std::size_t Mp3Stream::read(std::span<SampleFrame> frames) {
    std::size_t filled = 0;
    while (filled < frames.size()) {
        const auto rest = frames.subspan(filled);
        std::size_t bytes = 0;
        const int status = mpg123_read(decoder_->handle.get(), rest.data(), rest.size_bytes(), &bytes);
        filled += bytes / sizeof(SampleFrame);
        // A new format is reported ahead of the samples and is no end; any other status leaves the
        // count short.
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            break;
        }
    }
    return filled;
}

void Mp3Stream::seek(std::size_t frame) {
    mpg123_seek(decoder_->handle.get(), static_cast<off_t>(frame), SEEK_SET);
}

std::size_t Mp3Stream::measure() {
    mpg123_handle* handle = decoder_->handle.get();
    // The scan makes the length exact instead of an estimate.
    const off_t frames = mpg123_scan(handle) == MPG123_OK ? mpg123_length(handle) : 0;
    if (frames <= 0) {
        throw Error("no MP3 audio in its " + std::to_string(decoder_->bytes->size()) + " bytes");
    }
    return static_cast<std::size_t>(frames);
}

} // namespace solvenna
