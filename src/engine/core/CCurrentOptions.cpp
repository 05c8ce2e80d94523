/*
 * Turns the start-up object and the query text into switches, and passes sound changes on to the
 * mixer. Apply compares the new switches with the held ones before Init overwrites them.
 * ChangeOption works the other way round: the caller sets the field first, and the mixer then gets
 * the held value.
 */
#include "engine/core/CCurrentOptions.h"

#include "engine/core/CCasinoSounds.h"
#include "engine/shared/StartupParams.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

bool isOn(std::string_view text) {
    return equalsIgnoringCase(text, "true");
}

} // namespace

void OptionSwitches::ReadFromObject(const StartupParams& params) {
    IsSound = isOn(params.IsSound);
    IsSoundBg = isOn(params.IsSoundBg);
    IsFullScreen = isOn(params.IsFullScreen);
}

std::string OptionSwitches::GetAsQueue() const {
    return concat("IsSound=", IsSound, "&IsFullScreen=", IsFullScreen);
}

void OptionSwitches::ReadFromQueue(std::string_view queue) {
    for (const std::string& part : split(queue, "&")) {
        const std::vector<std::string> fields = split(part, "=");
        // A name without a value switches off: "IsSound" alone splits into one field and reads as
        // false.
        const bool on = fields.size() > 1 && isOn(fields[1]);
        if (fields.front() == "IsSound")
            IsSound = on;
        else if (fields.front() == "IsFullScreen")
            IsFullScreen = on;
    }
}

CCurrentOptions::CCurrentOptions(CCasinoSounds& mixer) : mixer_(mixer) {}

void CCurrentOptions::Apply(const OptionSwitches& options) {
    if (options.IsSound != IsSound)
        mixer_->Mute(!options.IsSound);
    if (options.IsSoundBg != IsSoundBg)
        mixer_->MuteBg(!options.IsSoundBg);
    Init(options);
}

// Toggles nothing: it sends the held value again. An id other than these two, such as
// "IsFullScreen", is ignored.
void CCurrentOptions::ChangeOption(std::string_view id) {
    if (id == "IsSound")
        mixer_->Mute(!IsSound);
    else if (id == "IsSoundBg")
        mixer_->MuteBg(!IsSoundBg);
}

} // namespace solvenna::engine
