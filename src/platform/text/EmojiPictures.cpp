#include "platform/text/EmojiPictures.h"

#include "platform/display/render/Signature.h"
#include "platform/display/render/Surface.h"
#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <cmath>

namespace solvenna {

namespace {

/// Pictures of 136 by 128 pixels, about 70 KB each: more than the application's art shows at a time.
constexpr std::size_t MOST_PICTURES = 96;
/// Texts remembered as looked through, so that a movie read again is not laid out again.
constexpr std::size_t MOST_TEXTS = 4096;

/// Scaling this gives a far better picture than asking the font for another size.
render::SharedDrawing draw(std::string_view emoji) {
    const auto layout = fonts::makeLayout(emoji, {.font = fonts::EMOJI_FAMILY, .size = EmojiPictures::SIZE});
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    auto picture = std::make_shared<render::Surface>(std::max(width, 1), std::max(height, 1));
    const double baseline = std::round(pango_units_to_double(pango_layout_get_baseline(layout.get())));
    {
        const render::Context cairo(*picture);
        cairo_move_to(cairo, 0, baseline);
        pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layout.get(), 0));
    }
    return render::Drawing::moved(render::Drawing::of(std::move(picture)), Matrix::translation(0, -baseline));
}

/// Whether a text may hold an emoji at all: every emoji lies outside ASCII.
bool mayHoldEmoji(std::string_view text) {
    return std::ranges::any_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

} // namespace

EmojiPictures& EmojiPictures::shared() {
    // The fonts and the shaping of text are made ready before the pictures, so that a program's end undoes them only
    // after the pictures, whose maker may lay out a text until then, have stopped.
    [[maybe_unused]] static const bool textReady = (draw("🦉"), true);
    static EmojiPictures pictures;
    return pictures;
}

EmojiPictures::~EmojiPictures() {
    if (maker_.joinable()) {
        maker_.request_stop();
        maker_.join();
    }
}

render::SharedDrawing EmojiPictures::of(std::string_view emoji) {
    const std::uint64_t key = render::signatureOf(emoji);
    {
        const std::scoped_lock hold(lock_);
        if (const auto found = pictures_.find(key); found != pictures_.end())
            return found->second;
    }
    render::SharedDrawing picture = draw(emoji);
    keep(key, picture);
    return picture;
}

void EmojiPictures::makeAhead(std::string_view text, const TextFormat& format) {
    if (!mayHoldEmoji(text))
        return;
    const std::scoped_lock hold(lock_);
    if (lookedThrough_.size() >= MOST_TEXTS)
        lookedThrough_.clear();
    if (!lookedThrough_.insert(render::signatureOf(text, format.font, format.bold, format.italic)).second)
        return;
    waiting_.push_back({std::string(text), format});
    if (!maker_.joinable())
        maker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    changed_.notify_all();
}

void EmojiPictures::finishAhead() {
    std::unique_lock hold(lock_);
    changed_.wait(hold, [this] { return waiting_.empty() && !busy_; });
}

std::size_t EmojiPictures::madeAhead() const {
    const std::scoped_lock hold(lock_);
    return madeAhead_;
}

void EmojiPictures::work(const std::stop_token& stop) {
    std::unique_lock hold(lock_);
    while (changed_.wait(hold, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        const Text text = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        hold.unlock();
        makeEmojiOf(text);
        hold.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void EmojiPictures::makeEmojiOf(const Text& text) {
    const auto layout = fonts::makeLayout(text.text, text.format);
    const char* characters = pango_layout_get_text(layout.get());
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> position(
        pango_layout_get_iter(layout.get()), pango_layout_iter_free);
    do {
        PangoGlyphItem* run = pango_layout_iter_get_run_readonly(position.get());
        if (!run || !fonts::isEmoji(*run))
            continue;
        PangoGlyphItemIter cluster;
        for (bool more = pango_glyph_item_iter_init_start(&cluster, run, characters); more;
             more = pango_glyph_item_iter_next_cluster(&cluster)) {
            const std::string_view emoji(characters + cluster.start_index, characters + cluster.end_index);
            const std::uint64_t key = render::signatureOf(emoji);
            if (has(key))
                continue;
            keep(key, draw(emoji));
            const std::scoped_lock hold(lock_);
            ++madeAhead_;
        }
    } while (pango_layout_iter_next_run(position.get()));
}

bool EmojiPictures::has(std::uint64_t key) const {
    const std::scoped_lock hold(lock_);
    return pictures_.contains(key);
}

void EmojiPictures::keep(std::uint64_t key, render::SharedDrawing picture) {
    const std::scoped_lock hold(lock_);
    if (pictures_.size() >= MOST_PICTURES)
        pictures_.clear();
    pictures_.emplace(key, std::move(picture));
}

} // namespace solvenna
