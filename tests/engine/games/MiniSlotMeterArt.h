// The plain art of the mini slot's two meters and their pop-up, which the tests of the meters and of the mini slot
// with its counter share.
#pragma once

namespace solvenna::test {

inline constexpr const char* COUNTER_ART = R"({"frames": 10, "children": [{"name": "txtCount", "text": ""}]})";
inline constexpr const char* GAUGE_ART = R"({"frames": 50, "children": [{"name": "mcHeader", "frames": 1},
    {"name": "mcPower0", "frames": 6}, {"name": "mcPower1", "frames": 6}, {"name": "mcPower2", "frames": 6}]})";
inline constexpr const char* POPUP_ART = R"({"frames": 1, "children": [{"name": "TxtWinBonusGame", "text": ""},
    {"name": "btnCollect", "rect": [0, 0, 60, 30], "fill": "#fff"}]})";

} // namespace solvenna::test
