// How much later than asked for a wait that runs out ends. It ends when its thread runs again, which on a busy machine
// is milliseconds later, while the threads that it waits for take the cores: each wait asks for as much less as waits
// lately overran, so that a frame's waits stay within their bound, and one that would end in the overrun alone is not
// begun.
#pragma once

namespace solvenna::render {

class LateWaking {
public:
    /// What to ask of a wait that may last `longestMs`, in milliseconds: 0 when it is not worth beginning. A wait
    /// given up for the lateness believed, though it had time, has it believed a little less, so that a machine that
    /// has quietened waits again; one that had no time says nothing of it.
    [[nodiscard]] double ask(double longestMs);
    /// A wait that might last `longestMs` ran out, or ended as it ran out, `overranMs` after what it asked for. A later
    /// waking is believed at once, an earlier one by degrees; one later than the wait's own bound, a thread kept off
    /// its core for long, counts as the bound, so that it costs one wait not begun rather than many.
    void learn(double overranMs, double longestMs);
    /// How late waits are believed to end, in milliseconds.
    [[nodiscard]] double believedMs() const { return believedMs_; }

private:
    double believedMs_ = 0;
};

} // namespace solvenna::render
