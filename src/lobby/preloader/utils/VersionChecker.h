// Rewrites content addresses by a list of file versions: with the line "games/a/config.xml|7", that file is fetched as
// "games/a/config.7.xml".
#pragma once

#include "engine/shared/IVersionChecker.h"

#include <string>
#include <vector>

namespace solvenna::lobby {

class VersionChecker final : public engine::IVersionChecker {
public:
    VersionChecker(std::string_view list, std::string domain);

    std::string check(const std::string& address) override;

private:
    struct Line {
        std::string file;
        std::string version;
    };

    std::vector<Line> lines_;
    std::string domain_;
};

} // namespace solvenna::lobby
