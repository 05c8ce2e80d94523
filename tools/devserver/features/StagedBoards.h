// Two bonus kinds of several stages, whose classes live in StagedBoards.cpp and whose rows are in BonusGames.cpp.
#pragma once

#include "devserver/Feature.h"

namespace solvenna::devserver {

std::unique_ptr<Feature> makeDiceBoard(const Json& settings);
std::unique_ptr<Feature> makeBasketsAndJars(const Json& settings);

} // namespace solvenna::devserver
