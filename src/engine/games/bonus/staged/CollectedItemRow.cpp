/*
 * Turns item counts into positions on the counters' timelines. A counter looks up which labels its
 * clip has and then jumps to a still frame, plays a step, or moves the goal of a step under way.
 * The row owns the counters and finds them by the server's kind or by index.
 */
#include "engine/games/bonus/staged/CollectedItemRow.h"

#include "engine/slot/utils/Filters.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

CollectedItem::CollectedItem(Clip& clip, int collected, CollectedLabels labels)
    : clip_(clip), labels_(std::move(labels)), collected_(collected) {
    clip.gotoAndStop(still(collected));
}

std::string CollectedItem::still(int n) const {
    return concat(labels_.prefix, n);
}

std::string CollectedItem::start(int n) const {
    return concat(labels_.prefix, n, labels_.start);
}

std::string CollectedItem::end(int n) const {
    return concat(labels_.prefix, n, labels_.end);
}

// Returns whichever of the two labels stands earlier in the timeline, so a caller can tell an
// animated step from a still one by comparing the result.
std::string CollectedItem::firstLabelOf(int n) const {
    const std::string atStart = start(n);
    const std::string atRest = still(n);
    for (const FrameLabel& label : clip_->labels())
        if (label.name == atStart || label.name == atRest)
            return label.name;
    return {};
}

void CollectedItem::increase() {
    if (!labels_.full.empty())
        return increaseInOneRun();
    // The count rises even when the clip has no label for it; the picture then stays as it was.
    const std::string label = firstLabelOf(++collected_);
    if (label.empty())
        return;
    if (label == still(collected_))
        return clip_->gotoAndStop(label);
    // A run that is still under way goes on, and now stops at the end of this step instead.
    if (!clip_->isPlaying())
        clip_->gotoAndPlay(label);
    clip_->playTo(end(collected_), this, {});
}

// With `fullAt` 3, the second step plays from "collected_2" to "collected_3", and the third from
// the full label to the last frame.
void CollectedItem::increaseInOneRun() {
    const int n = ++collected_;
    const bool full = n >= labels_.fullAt;
    const Frame goal = full ? Frame(clip_->totalFrames()) : Frame(still(n + 1));
    // A step that is still under way plays on, and stops at the end of this one instead.
    if (clip_->isPlaying())
        clip_->playTo(goal, this, {});
    else
        clip_->playFromTo(full ? labels_.full : still(n), goal, this, {});
}

void CollectedItem::makeGray() {
    Filters::applyGrayscale(*clip_);
}

// Searches downwards: for a count of 4 in a clip whose labels end at 3, it finds nothing for 4 and
// plays to the picture of 3. A count of 0, or a clip with no matching label, shows the first
// frame.
void CollectedItem::setCollectedValue(int count) {
    for (int k = count; k > 0; --k) {
        const std::string label = firstLabelOf(k);
        if (label.empty())
            continue;
        clip_->playTo(label == start(k) ? end(k) : label, this, {});
        return;
    }
    clip_->gotoAndStop(1);
}

CollectedItemRow::CollectedItemRow(const Container& holder, std::string_view prefix, CollectedLabels labels)
    : labels_(std::move(labels)) {
    for (Clip* clip : holder.numbered<Clip>(prefix, 0)) {
        items_.push_back(make<CollectedItem>(*clip, 0, labels_));
        // Ties the counter's scope to that of the row.
        items_.back()->scope().nestIn(*this);
    }
}

// Kinds start at 1 and the list at 0, so kind 3 is `items_[2]`. The kind comes from a reply, so an
// unknown one is logged and the caller must check for null.
CollectedItem* CollectedItemRow::ofKind(int kind) const {
    if (kind >= 1 && kind <= size())
        return items_[kind - 1].get();
    logLine(concat("The bonus answer names an item of an unknown kind ", kind));
    return nullptr;
}

// A wrong index throws here, where ofKind returns null.
CollectedItem& CollectedItemRow::at(int index) const {
    if (index < 0 || index >= size())
        throw Error(concat("there is no collected item ", index));
    return *items_[index];
}

} // namespace solvenna::engine
