/*
 * Parses the version list once, then puts the version of the first matching line into each address
 * it is asked about.
 */
#include "lobby/preloader/utils/VersionChecker.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::lobby {

namespace {

/// Blanks at the end stay.
std::string trimmed(std::string_view text) {
    // Text made only of these characters gives npos, which min turns into the full length, leaving
    // nothing.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n|"), text.size()));
    while (text.ends_with('\r') || text.ends_with('\n'))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

VersionChecker::VersionChecker(std::string_view list, std::string domain) : domain_(std::move(domain)) {
    for (const std::string& line : split(list, "\n")) {
        if (const auto parts = split(line, "|"); parts.size() >= 2)
            lines_.push_back({replaceAll(trimmed(parts[0]), "\\", "/"), trimmed(parts[1])});
        else
            logDetail("Wrong ver.txt file line structure");
    }
}

std::string VersionChecker::check(const std::string& address) {
    // With the domain "base/", "base/games/a/config.xml" is looked up as "games/a/config.xml";
    // with version 7 it becomes "base/games/a/config.7.xml", still with its domain.
    const std::string key = domain_.empty() ? address : replaceFirst(address, domain_, "");
    for (const auto& [file, version] : lines_)
        if (contains(file, key))
            return replaceAll(trimmed(address), file, replaceAll(file, ".", "." + version + "."));
    return trimmed(address);
}

} // namespace solvenna::lobby
