// The settings that outlive a run. Each write saves the plain store and mirrors it into the encrypted one, whose copy
// wins for the user id and the three switches.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

class SOManager : public Module {
public:
    static constexpr int NO_VERSION = -1;

    void init() override { applyMuteFlags(); }

    /// Mutes what was saved as muted.
    void applyMuteFlags();

    /// Derived from the device's id if it has one, else the id that the server issued. It is a credential.
    std::string getUID();
    bool haveUID() { return !getUID().empty(); }
    void setUID(const std::string& uid) { write("uid", uid); }

    bool getSounds() { return readProtected("sounds").truthy(); }
    void setSounds(bool on) { write("sounds", on); }
    bool getSoundsBg() { return readProtected("soundsBg").truthy(); }
    void setSoundsBg(bool on) { write("soundsBg", on); }
    bool notificationsAllowed() { return readProtected("notify").truthy(); }
    void setNotifications(bool on) { write("notify", on); }

    /// True once the player has asked not to see the tutorial again.
    bool getShowSlotTutorial() { return read("slotTutorial").truthy(); }
    void setShowSlotTutorial(bool dismissed) { write("slotTutorial", dismissed); }

    /// The number of the newest update archive in the content folder.
    int getVersion() { return read("version").integer(); }
    void setVersion(int version) { write("version", version); }
    /// The address from which the content folder was filled.
    std::string getLocalStatic() { return read("localStatic").text(); }
    void setLocalStatic(const std::string& address) { write("localStatic", address); }

    std::string getLangId() { return read("langId").text(); }
    void setLangId(const std::string& langId) { write("langId", langId); }
    std::string getDeviceToken() { return read("dtoken").text(); }
    void setDeviceToken(const std::string& token) { write("dtoken", token); }

private:
    /// The stored value, or the setting's default.
    static Value read(std::string_view key);
    /// The same, where the encrypted copy wins.
    static Value readProtected(std::string_view key);
    static void write(std::string_view key, const Value& value);
};

} // namespace solvenna::lobby
