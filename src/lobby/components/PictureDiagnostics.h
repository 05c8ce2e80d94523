// How the log lines of the lobby's pictures from the web begin: avatars and the leaderboard's photos.
#pragma once

#include "platform/display/RemotePicture.h"

namespace solvenna::lobby {

inline constexpr RemotePicture::Diagnostics PICTURE_DIAGNOSTICS{.starting = "AdvancedBimapLoader error: ",
                                                                .ioError = "AdvancedBimapLoader error: IO_ERROR: ",
                                                                .undecodable = "AdvancedBimapLoader error: IO_ERROR: ",
                                                                .securityError = "AdvancedBimapLoader securityError: "};

} // namespace solvenna::lobby
