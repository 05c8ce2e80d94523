// The pictures of emoji, made once at the emoji font's own size and scaled wherever a text shows them. Making one
// takes about a millisecond, so the emoji of texts that are known early, such as those of a movie being read, are made
// ahead on a thread of their own.
#pragma once

#include "platform/display/render/Drawing.h"
#include "platform/text/TextFormat.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace solvenna {

class EmojiPictures {
public:
    /// The font's size at which its pictures are drawn pixel for pixel.
    static constexpr double SIZE = 109;

    /// The one that texts draw from.
    static EmojiPictures& shared();

    EmojiPictures() = default;
    EmojiPictures(const EmojiPictures&) = delete;
    EmojiPictures& operator=(const EmojiPictures&) = delete;
    ~EmojiPictures();

    /// One emoji, which may be several characters, with its origin on the baseline. Made here unless it was made
    /// already.
    [[nodiscard]] render::SharedDrawing of(std::string_view emoji);
    /// Makes the pictures of the emoji in a text on the side, for a text that may show soon.
    void makeAhead(std::string_view text, const TextFormat& format);
    /// Waits until all that was asked to be made ahead is made.
    void finishAhead();
    /// How many pictures were made on the side.
    [[nodiscard]] std::size_t madeAhead() const;

private:
    struct Text {
        std::string text;
        TextFormat format;
    };

    void work(const std::stop_token& stop);
    void makeEmojiOf(const Text& text);
    [[nodiscard]] bool has(std::uint64_t key) const;
    void keep(std::uint64_t key, render::SharedDrawing picture);

    // The pictures, the texts waiting or looked through and the count are shared by the thread that asks and the one
    // that makes, and are only touched under the lock. What is drawn is drawn outside it, each thread with its own
    // fonts.
    mutable std::mutex lock_;
    std::condition_variable_any changed_;
    std::unordered_map<std::uint64_t, render::SharedDrawing> pictures_;
    std::deque<Text> waiting_;
    std::unordered_set<std::uint64_t> lookedThrough_;
    bool busy_ = false;
    std::size_t madeAhead_ = 0;
    std::jthread maker_;
};

} // namespace solvenna
