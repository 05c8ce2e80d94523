// Reads the parts of a node that refer to nothing else in the movie: shapes, texts and poses. Private to this folder.
#pragma once

#include "platform/movie/Field.h"
#include "platform/movie/Timeline.h"

namespace solvenna::movie {

/// Null when the node is not a shape.
SharedShapeData readShape(Record& node);

/// Null when the node is not a text.
std::shared_ptr<const TextArt> readText(Record& node);

/// Loads at once the fonts of the first texts of a few looks in a document that is yet to be read, and starts making
/// their emoji on the side. A text that cannot be read is left for the reading to tell of.
void readyTexts(const Value& document, std::size_t mostFonts);

/// Changes what the node or key mentions and leaves the rest.
void readPose(Record& record, Pose& pose);

} // namespace solvenna::movie
