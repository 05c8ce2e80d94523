// The values of the start-up object's `deviceType`. Anything but WEB is loaded the way a phone is.
#pragma once

namespace solvenna::engine {

struct DeviceType {
    static constexpr int MOBILE = 2;
    static constexpr int WEB = 3;
};

} // namespace solvenna::engine
