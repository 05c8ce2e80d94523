/*
 * Converts between numbers and big-endian bytes. The fixed-size reads all pass through
 * readBytes(), which holds the one bounds check and moves the position; the number writes share
 * one loop that appends to the buffer.
 */
#include "platform/core/Bytes.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <bit>

namespace solvenna {

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const char character : bytes) {
        // A plain char may be negative, which would spoil the index. Byte 175 gives 10 and 15, so
        // "af".
        const auto byte = static_cast<unsigned char>(character);
        text += digits[byte / 16U];
        text += digits[byte % 16U];
    }
    return text;
}

ByteReader::ByteReader(Bytes bytes) : bytes_(std::move(bytes)) {}

std::uint16_t ByteReader::readUint16() {
    return static_cast<std::uint16_t>(readUnsigned(2));
}

std::uint32_t ByteReader::readUint32() {
    return static_cast<std::uint32_t>(readUnsigned(4));
}

std::int32_t ByteReader::readInt32() {
    return static_cast<std::int32_t>(readUint32());
}

double ByteReader::readDouble() {
    return std::bit_cast<double>(readUnsigned(8));
}

Bytes ByteReader::readBytes(std::size_t count) {
    // Comparing with what remains cannot overflow, as position plus count could. A failed read
    // leaves the position where it was.
    if (count > remaining())
        throw Error(concat("The data ends early: ", count, " bytes wanted at ", position_, ", ", remaining(), " left"));
    position_ += count;
    return bytes_.substr(position_ - count, count);
}

std::string ByteReader::readText() {
    return readBytes(readUint16());
}

std::uint64_t ByteReader::readUnsigned(std::size_t size) {
    std::uint64_t number = 0;
    // Bytes 1 and 2 give 1 * 256 + 2 = 258. The cast keeps a byte above 127 from spreading its
    // sign over the higher bits.
    for (const char byte : readBytes(size))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

ByteWriter& ByteWriter::writeUint16(std::uint16_t number) {
    return writeUnsigned(number, 2);
}

ByteWriter& ByteWriter::writeUint32(std::uint32_t number) {
    return writeUnsigned(number, 4);
}

ByteWriter& ByteWriter::writeInt32(std::int32_t number) {
    return writeUint32(static_cast<std::uint32_t>(number));
}

ByteWriter& ByteWriter::writeDouble(double number) {
    return writeUnsigned(std::bit_cast<std::uint64_t>(number), 8);
}

ByteWriter& ByteWriter::writeBytes(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

ByteWriter& ByteWriter::writeText(std::string_view text) {
    // 65535 bytes still fit. The check comes before the length is written, so a failure adds
    // nothing.
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        throw Error(concat("A text of ", text.size(), " bytes is too long for a 16-bit length"));
    return writeUint16(static_cast<std::uint16_t>(text.size())).writeBytes(text);
}

ByteWriter& ByteWriter::writeUnsigned(std::uint64_t number, std::size_t size) {
    // The size drops before the shift uses it: two bytes shift by 8, then by 0, highest byte
    // first.
    while (size-- > 0)
        bytes_ += static_cast<char>(number >> 8 * size);
    return *this;
}

} // namespace solvenna
