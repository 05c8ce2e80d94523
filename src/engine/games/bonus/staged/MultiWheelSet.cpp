/*
 * Runs the wheels of one reply side by side and tells the caller when the last is at rest. A spin
 * stores the end callback, clears the first-turn flag and starts the wheels; their start events
 * then wake the effects and report the first turn. A wheel that stops calls back into the set
 * before it fades its own effects and lights its sectors, so the set's end callback runs before
 * the last wheel is lit.
 */
#include "engine/games/bonus/staged/MultiWheelSet.h"

#include "engine/Tweens.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace solvenna::engine {
namespace {

constexpr std::string_view SECTOR_PREFIX = "mcSector";
constexpr Seconds EFFECT_FADE_TIME = 1.5s;
constexpr double HALF_SECTOR = 0.5;

} // namespace

HighlightWheel::HighlightWheel(Clip& wheel, Clip* effectClips, WheelStyle style)
    : SectorWheel(wheel, wheel, {SECTOR_PREFIX}, style.motion),
      wheel_(wheel),
      effects_(effectClips),
      restSpread_(style.restSpread) {
    for (Clip* sector : wheel.numbered<Clip>(SECTOR_PREFIX, 0))
        sector->gotoAndStop(FRAME_SECTOR_PLAIN);
    for (Clip* effect : effects())
        if (effect->visible()) {
            // startEffects only starts effects that are hidden, so those visible in the artwork
            // are hidden here; otherwise the first turn would pass them over.
            effect->setVisible(false);
            effect->stop();
        }
    wheel.on(EVENT_START_ROTATION, this, [this] { startEffects(); });
}

void HighlightWheel::startRotation(const WheelSpin& spin, Callback onComplete) {
    // The offset is a share of a sector: with the half shift, a spread of 0.25 and a draw of 0.4
    // it is 0.5 + 0.4 * 0.25 = 0.6.
    const double offset = (spin.halfSectorShift ? HALF_SECTOR : 0) + runtime().random().unit() * restSpread_;
    turn(spin.position + 1, offset, spin.clockwise, [this, spin, onComplete = std::move(onComplete)] {
        onComplete();
        fadeEffects();
        light(spin);
    });
}

std::vector<Clip*> HighlightWheel::effects() const {
    std::vector<Clip*> found;
    if (effects_)
        for (const Ref<DisplayObject>& child : effects_->children())
            if (auto* effect = child.as<Clip>())
                found.push_back(effect);
    return found;
}

void HighlightWheel::startEffects() {
    for (Clip* effect : effects())
        if (!effect->visible()) {
            effect->setVisible(true);
            effect->gotoAndPlay(1);
        }
}

void HighlightWheel::fadeEffects() {
    for (Clip* effect : effects())
        if (effect->visible())
            tween(this, *effect, EFFECT_FADE_TIME).alpha(0).then([effect] {
                effect->setVisible(false);
                // Full alpha comes back once the clip is hidden, so the next turn shows it opaque
                // again.
                effect->setAlpha(1);
            });
}

void HighlightWheel::light(const WheelSpin& spin) {
    const auto sectors = wheel_->numbered<Clip>(SECTOR_PREFIX, 0);
    const int count = static_cast<int>(sectors.size());
    for (const int offset : spin.highlights) {
        // The second remainder brings a negative sum back into range: with 8 sectors, offset -3
        // from position 1 gives -2, then 6.
        const int sector = ((offset + spin.position) % count + count) % count;
        sectors[sector]->gotoAndStop(FRAME_SECTOR_LIT);
    }
}

HighlightWheel& MultiWheelSet::add(Clip& wheel, Clip* effects, WheelStyle style) {
    wheels_.push_back(make<HighlightWheel>(wheel, effects, style));
    HighlightWheel& added = *wheels_.back();
    added.scope().nestIn(*this);
    wheel.on(SectorWheel::EVENT_START_ROTATION, this, [this] {
        // The first wheel to start sets the flag and reports; the others find it set until the
        // next spin clears it.
        if (!std::exchange(turnStarted_, true))
            onFirstTurn();
    });
    return added;
}

bool MultiWheelSet::isRotating() const {
    return std::ranges::any_of(wheels_, [](const Ref<HighlightWheel>& wheel) { return wheel->isRotating(); });
}

void MultiWheelSet::spin(const std::vector<WheelSpin>& spins, Callback onAllStopped) {
    onAllStopped_ = {this, std::move(onAllStopped)};
    turnStarted_ = false;
    // The shorter list sets the end: three wheels with two spins leave the third wheel still.
    for (std::size_t w = 0; w < wheels_.size() && w < spins.size(); ++w)
        wheels_[w]->startRotation(spins[w], [this] { onWheelStopped(); });
}

void MultiWheelSet::onWheelStopped() {
    if (!isRotating())
        std::exchange(onAllStopped_, {})();
}

} // namespace solvenna::engine
