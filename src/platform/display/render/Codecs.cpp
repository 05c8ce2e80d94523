/*
 * Turns PNG and JPEG bytes into premultiplied 32-bit surfaces and back, through cairo for PNG and
 * SDL_image for JPEG. Decoding picks the format from the opening bytes and reads the sides from
 * the header by hand, so that a picture too large is refused before a library unpacks it. The two
 * decoders rely on those checks and are reached through them alone. Library objects sit in smart
 * pointers, so a throw on any path frees them.
 */
#include "platform/display/render/Codecs.h"

#include "platform/core/Error.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <limits>

namespace solvenna::render {

namespace {

constexpr std::string_view PNG_MARK = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_MARK = "\xFF\xD8\xFF";
constexpr std::string_view JPEG_END = "\xFF\xD9";

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using SdlStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void failCutShort() {
    throw Error("the picture is cut short");
}

// Throws rather than reading past the end, which also ends a walk through cut-off bytes. The cast
// to unsigned matters where char is signed: a byte of 0xFF would otherwise widen to all ones and
// wipe out the bytes read before it. The bytes 01 02 give 258.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size())
        failCutShort();
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, size))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// The header chunk comes first in a PNG: 8 bytes of signature, 4 of length and 4 of type put the
// width at 16 and the height at 20.
std::uint32_t longerPngSide(std::string_view bytes) {
    return std::max(bigEndianAt(bytes, 16, 4), bigEndianAt(bytes, 20, 4));
}

/// Walks the segments up to the frame header.
std::uint32_t longerJpegSide(std::string_view bytes) {
    // Starts behind the two bytes of the opening marker. Each turn moves on by at least one byte,
    // so the walk ends at a frame header or in a throw.
    for (std::size_t offset = 2;;) {
        const std::uint32_t marker = bigEndianAt(bytes, offset, 2);
        if (marker < 0xFFC0)
            throw Error("the JPEG picture has a broken header");
        // Markers from C0 to CF open a frame, except these three, which share the range but carry
        // no picture size.
        if (marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC) {
            // The decoder would quietly make up the missing rows.
            if (bytes.find(JPEG_END, offset) == std::string_view::npos)
                failCutShort();
            // Behind the marker come two bytes of length and one of sample precision, then the
            // height and the width.
            return std::max(bigEndianAt(bytes, offset + 5, 2), bigEndianAt(bytes, offset + 7, 2));
        }
        // A doubled FF is padding, so one byte is skipped and the second FF may start the marker.
        // Otherwise the length counts its own two bytes but not the marker: a segment at 2 with
        // length 16 leads to 20.
        offset += marker == 0xFFFF ? 1 : 2 + bigEndianAt(bytes, offset + 2, 2);
    }
}

/// The PNG reader of the picture library, given bytes that end inside an optional chunk, reads on for ever.
Surface decodePng(std::string_view bytes) {
    // Each call takes its bytes off the front of `rest`. A request for more than is left fails as
    // a whole, which cairo reports through the status of the surface.
    const auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        if (rest.size() < length)
            return CAIRO_STATUS_READ_ERROR;
        std::copy_n(rest.data(), length, data);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string_view rest = bytes;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> loaded(
        cairo_image_surface_create_from_png_stream(read, &rest), cairo_surface_destroy);
    // On failure cairo returns a surface in an error state, not null, so the status is what tells.
    if (const cairo_status_t status = cairo_surface_status(loaded.get()))
        throw Error(fmt::format("the picture cannot be decoded: {}", cairo_status_to_string(status)));

    cairo_surface_flush(loaded.get());
    Surface surface(cairo_image_surface_get_width(loaded.get()), cairo_image_surface_get_height(loaded.get()));
    const unsigned char* pixels = cairo_image_surface_get_data(loaded.get());
    const int stride = cairo_image_surface_get_stride(loaded.get());
    // Copied row by row, as cairo's stride is in bytes and may be wider than the pixels of a row.
    for (int y = 0; y < surface.height(); ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride),
                    surface.width(), surface.row(y));
    return surface;
}

Surface decodeJpeg(std::string_view bytes) {
    // The stream reads the caller's bytes in place. Their count fits an int because decodePicture
    // has refused more.
    const SdlStream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const SdlSurface loaded(IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    // A failed load passes on as null, so the one check below covers both steps.
    const SdlSurface argb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                          SDL_FreeSurface);
    if (!argb)
        throw Error(fmt::format("the picture cannot be decoded: {}", SDL_GetError()));

    Surface surface(argb->w, argb->h);
    // Also bridges the two row lengths: SDL's pitch may include padding, while the target's rows
    // are packed.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, surface.row(0), surface.width() * 4);
    return surface;
}

} // namespace

Surface decodePicture(std::string_view bytes, int largestSide) {
    const bool isPng = bytes.starts_with(PNG_MARK);
    if (!isPng && !bytes.starts_with(JPEG_MARK))
        throw Error("the picture is neither PNG nor JPEG");
    const std::uint32_t side = isPng ? longerPngSide(bytes) : longerJpegSide(bytes);
    // Compared unsigned, so that a side of 0x80000000 or more in a header counts as huge, not
    // negative.
    if (side > static_cast<std::uint32_t>(largestSide) || bytes.size() > std::numeric_limits<int>::max())
        throw Error(fmt::format("the picture is too large: a side of {} pixels", side));

    return isPng ? decodePng(bytes) : decodeJpeg(bytes);
}

std::string encodePng(const Surface& surface) {
    std::string bytes;
    const auto append = [](void* file, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface.cairo(), append, &bytes))
        throw Error(fmt::format("the picture cannot be encoded: {}", cairo_status_to_string(status)));
    return bytes;
}

std::string encodeJpeg(const Surface& surface, int quality) {
    Surface flat(surface.width(), surface.height());
    // Adds what the alpha lacks of 255 to all four bytes. Premultiplied channels never exceed
    // their alpha, so no byte carries into the next: 0x80400000 lacks 0x7F and becomes 0xFFBF7F7F.
    std::transform(surface.pixels().begin(), surface.pixels().end(), flat.pixels().begin(),
                   [](std::uint32_t pixel) { return pixel + (255 - (pixel >> 24)) * 0x01010101; });
    // Borrows the pixels of `flat`, which is declared first and so outlives it.
    const SdlSurface view(SDL_CreateRGBSurfaceWithFormatFrom(flat.row(0), flat.width(), flat.height(), 32,
                                                             flat.width() * 4, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);

    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // SDL expects the number of objects written, not of bytes.
    stream.write = [](SDL_RWops* file, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(file->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 keeps SDL from closing the stream, which has no close function and lives on the stack.
    if (!view || IMG_SaveJPG_RW(view.get(), &stream, 0, std::clamp(quality, 1, 100)) != 0)
        throw Error(fmt::format("the picture cannot be encoded: {}", SDL_GetError()));
    return bytes;
}

} // namespace solvenna::render
