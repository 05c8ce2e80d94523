// Finds things on the stage the way a scenario names them, and says what a player would see there.
#pragma once

#include "platform/display/Stage.h"

namespace solvenna::sim {

/// The visible objects of that name, from the bottom to the top. A name is parts joined by dots, each somewhere inside
/// the one before; a part is an instance name, an exported symbol's name or a class's name. "[N]" at the end picks the
/// Nth match, from 1. "text=Collect" is the text fields that show those words.
std::vector<DisplayObject*> findVisible(Stage& stage, std::string_view name);

/// The trimmed texts that the object and its visible descendants show.
std::vector<std::string> textsOf(DisplayObject& object);

/// A point at which a press reaches the topmost object of that name that can be reached at all.
std::optional<Point> findTappable(Stage& stage, std::string_view name);

/// Why `findVisible` or `findTappable` finds nothing, in a few words.
std::string explainMiss(Stage& stage, std::string_view name);

/// A line for each visible object that has a name or a text, indented by depth.
std::string describeTree(Stage& stage);

} // namespace solvenna::sim
