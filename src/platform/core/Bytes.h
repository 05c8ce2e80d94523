// Raw bytes, with a reader and a writer of big-endian numbers and length-prefixed texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace solvenna {

/// The same type as a text, so a file or a reply is parsed without a copy.
using Bytes = std::string;

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(std::string_view bytes);

/// Reads bytes from front to back. Reading past the end throws an `Error`.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes);

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }

    std::uint16_t readUint16();
    std::uint32_t readUint32();
    std::int32_t readInt32();
    double readDouble();
    Bytes readBytes(std::size_t count);
    /// A text after its 16-bit length in bytes.
    std::string readText();

private:
    std::uint64_t readUnsigned(std::size_t size);

    Bytes bytes_;
    std::size_t position_ = 0;
};

/// Writes what `ByteReader` reads.
class ByteWriter {
public:
    const Bytes& bytes() const { return bytes_; }

    ByteWriter& writeUint16(std::uint16_t number);
    ByteWriter& writeUint32(std::uint32_t number);
    ByteWriter& writeInt32(std::int32_t number);
    ByteWriter& writeDouble(double number);
    ByteWriter& writeBytes(std::string_view bytes);
    /// Throws an `Error` if the text's length does not fit in 16 bits.
    ByteWriter& writeText(std::string_view text);

private:
    ByteWriter& writeUnsigned(std::uint64_t number, std::size_t size);

    Bytes bytes_;
};

} // namespace solvenna
