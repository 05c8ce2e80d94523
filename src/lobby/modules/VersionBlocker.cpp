/*
 * Compares the announced version with the installed one once, at init, and raises the update alert
 * if it is higher.
 */
#include "lobby/modules/VersionBlocker.h"

#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

bool VersionBlocker::isNewer(std::string_view version, std::string_view installed) {
    constexpr std::size_t MAX_PARTS = 3;
    std::vector<int> theirs = splitInts(version, ".");
    std::vector<int> ours = splitInts(installed, ".");
    // Only the parts that both have count: 2.1 is not newer than 2.0.5's successor 2.1.5, nor the
    // reverse, while 2.10 beats 2.9 because parts compare as numbers.
    const std::size_t shared = std::min({theirs.size(), ours.size(), MAX_PARTS});
    theirs.resize(shared);
    ours.resize(shared);
    return theirs > ours;
}

void VersionBlocker::init() {
    if (isNewer(getModule<UserInfo>().versionPhoneAndroid, runtime().services().device().applicationVersion()))
        getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_UPDATE_APP);
}

} // namespace solvenna::lobby
