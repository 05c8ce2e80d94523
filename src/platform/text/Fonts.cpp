#include "platform/text/Fonts.h"

#include "platform/core/FrameShare.h"
#include "platform/core/Runtime.h"
#include "platform/display/render/Signature.h"
#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

namespace solvenna::fonts {

namespace {

constexpr double LARGEST_SIZE = 2000;
constexpr double LARGEST_SPACING = 1000;

/// A font loaded ahead costs about a millisecond, which a frame that reads movies spends on this much of them: so a
/// frame loads one at most. Fonts are asked for as a movie is read, so they take their turns among the reading, and
/// none is loaded in the frame that asks.
constexpr std::size_t WEIGHT_OF_A_FONT = 16 * 1024;
/// Of a text whose font is loaded ahead, as much as shows which fonts it needs.
constexpr std::size_t SAMPLE_BYTES = 64;

struct FontsAhead {
    /// Every look asked for, and whether its font has been loaded yet.
    std::unordered_map<std::uint64_t, bool> looks;
    std::size_t loaded = 0;
};

using Description = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

/// Each thread's own, from its own font map: Pango's objects may not be shared between threads.
Owned<PangoContext> makeContext() {
    Owned<PangoContext> made(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made.get(), FALSE);
    pango_context_set_language(made.get(), pango_language_from_string("en"));
    return made;
}

PangoContext* context() {
    thread_local const Owned<PangoContext> own = makeContext();
    return own.get();
}

std::vector<std::string> listFamilies() {
    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_context_list_families(context(), &list, &count);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.emplace_back(pango_font_family_get_name(list[i]));
    g_free(list);
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string>& installed() {
    // Never destroyed: the thread that makes emoji pictures ahead may still lay out a text while the process ends.
    static const std::vector<std::string>& names = *new std::vector<std::string>(listFamilies());
    return names;
}

/// The installed family of that name or, failing that, the first whose name adds a word to it.
const std::string* resolve(std::string_view family) {
    const auto found = std::lower_bound(installed().begin(), installed().end(), family);
    if (found == installed().end() || !found->starts_with(family))
        return nullptr;
    return found->size() == family.size() || (*found)[family.size()] == ' ' ? &*found : nullptr;
}

Description describe(const TextFormat& format) {
    Description description(pango_font_description_new(), pango_font_description_free);
    const std::string* family = resolve(format.font);
    pango_font_description_set_family(description.get(), (family ? *family : TextFormat{}.font).c_str());
    const double size = format.size >= 1 ? std::min(format.size, LARGEST_SIZE) : 1;
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(), format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

int toSpacing(double units) {
    return std::abs(units) <= LARGEST_SPACING ? pango_units_from_double(units) : 0;
}

} // namespace

Owned<PangoLayout> makeLayout(std::string_view text, const TextFormat& format) {
    Owned<PangoLayout> layout(pango_layout_new(context()));
    pango_layout_set_font_description(layout.get(), describe(format).get());
    pango_layout_set_spacing(layout.get(), toSpacing(format.leading));
    if (format.letterSpacing != 0) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(toSpacing(format.letterSpacing)));
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

std::vector<std::string> families() {
    return installed();
}

bool exists(std::string_view family) {
    return resolve(family) != nullptr;
}

bool hasGlyphs(std::string_view family, std::string_view text) {
    if (text.empty())
        return true;
    if (!exists(family) || !g_utf8_validate_len(text.data(), text.size(), nullptr))
        return false;
    const Owned<PangoFont> font(pango_context_load_font(context(), describe({.font = std::string(family)}).get()));
    for (const char* next = text.data(); next < text.data() + text.size(); next = g_utf8_next_char(next)) {
        const gunichar character = g_utf8_get_char(next);
        if (!g_unichar_iscntrl(character) && !(font && pango_font_has_char(font.get(), character)))
            return false;
    }
    return true;
}

bool hasFirstGlyph(std::string_view family, std::string_view text) {
    return text.empty() ||
           hasGlyphs(family, text.substr(0, static_cast<std::size_t>(g_utf8_next_char(text.data()) - text.data())));
}

bool isEmoji(const PangoGlyphItem& run) {
    PangoFontFace* face = run.item->analysis.font ? pango_font_get_face(run.item->analysis.font) : nullptr;
    return face && std::string_view(pango_font_family_get_name(pango_font_face_get_family(face))) == EMOJI_FAMILY;
}

namespace {

/// The runtime's record of the fonts asked for ahead; none for an empty text or without a runtime.
FontsAhead* fontsAhead(std::string_view text) {
    Runtime* const here = findRuntime();
    return here && !text.empty() ? &here->state<FontsAhead>() : nullptr;
}

std::uint64_t lookOf(const TextFormat& format) {
    return render::signatureOf(format.font, format.size, format.bold, format.italic);
}

/// Laid out, the text loads every font that it is drawn from, as the first text of its look will; unless the look's
/// fonts were loaded already, asked for now by a text that shows sooner.
void load(std::string_view sample, const TextFormat& format, FontsAhead& ahead) {
    bool& loaded = ahead.looks[lookOf(format)];
    if (loaded)
        return;
    const Owned<PangoLayout> layout = makeLayout(
        g_utf8_validate_len(sample.data(), sample.size(), nullptr) ? sample : std::string_view("Aa"), format);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    loaded = true;
    ++ahead.loaded;
}

} // namespace

void loadAhead(std::string_view text, const TextFormat& format) {
    FontsAhead* const ahead = fontsAhead(text);
    if (!ahead || !ahead->looks.try_emplace(lookOf(format), false).second)
        return;
    std::string sample(text.substr(0, SAMPLE_BYTES));
    FrameShare::ofReading().runLater(findRuntime()->scope(), WEIGHT_OF_A_FONT,
                                     [ahead, sample = std::move(sample), format] { load(sample, format, *ahead); });
}

void loadNow(std::string_view text, const TextFormat& format) {
    FontsAhead* const ahead = fontsAhead(text);
    if (!ahead)
        return;
    load(text.substr(0, SAMPLE_BYTES), format, *ahead);
}

std::size_t loadedAhead() {
    const Runtime* const here = findRuntime();
    const FontsAhead* const ahead = here ? here->findState<FontsAhead>() : nullptr;
    return ahead ? ahead->loaded : 0;
}

} // namespace solvenna::fonts
