// What both win displays need of the game's art: enough instances of their clips, their mask, and a line's win as text.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <map>
#include <string>

namespace solvenna {
class Clip;
class Container;
} // namespace solvenna

namespace solvenna::engine {

/// By art name, how many instances are needed at once.
using ClipCounts = std::map<std::string, int>;

enum class PoolSizing { Replace, Grow };

/// Sizes the pools of these clips and calls back once: within the call when there is nothing to make.
void prepareClips(Owner owner, const ClipCounts& counts, PoolSizing sizing, Callback onReady);

/// That instance of the pool, or a new one when the pool has run out. Empty only for art that the game lacks.
Ref<Clip> obtainClip(std::string_view name, int instance);
Ref<Clip> obtainSpareClip(std::string_view name);

/// Confines `display` to the game's "AnimMask", if it has one.
void applyAnimMask(Container& display);

/// "$5" or "$2.50"; empty for what is not a number.
std::string lineWinText(double win);

} // namespace solvenna::engine
