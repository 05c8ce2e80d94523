// What the features that freeze symbols share: they take the win display down themselves once its wins have been
// seen, and in respins the wins sound softer.
#pragma once

namespace solvenna::engine {

class CModule;

namespace FrozenRespins {

inline constexpr double WIN_VOLUME_IN_RESPINS = 0.75;

/// The win display and its lines go, and the win passes into the shown balance.
void collectShownWin(CModule& feature);
void softenWins();

} // namespace FrozenRespins

} // namespace solvenna::engine
