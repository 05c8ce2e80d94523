// Shows art that is about to appear once whatever draws the stage has it rasterised, so that its first frame only
// copies. It waits a few frames at most: a pop-up that waits for its art keeps its own timing with it.
//
//     clip_->gotoAndStop(1);
//     opening_.replace(showWhenReady(this, *clip_, [this] { clip_->play(); }));
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"

namespace solvenna {

class DisplayObject;

/// The most frames that art waits, hidden, for its rasters before it shows regardless: more than a renderer takes to
/// answer, since it stops waiting for its helper in fewer and shows the rest of the art as it is made.
inline constexpr int MOST_FRAMES_AWAITING_ART = 60;

/// Hides `object` until the stage has its art ready, then shows it and calls `shown`: at once when it is ready
/// already, off the stage or nothing draws it. Cancelling the connection leaves the object hidden.
Connection showWhenReady(Owner owner, DisplayObject& object, Callback shown);

} // namespace solvenna
