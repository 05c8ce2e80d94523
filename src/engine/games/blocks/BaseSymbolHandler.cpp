/*
 * Copies the cell positions once, at construction; a context without a handled symbol leaves a
 * default `HandleSymbolVO`.
 */
#include "engine/games/blocks/BaseSymbolHandler.h"

#include "engine/slot/view/CSlots.h"

namespace solvenna::engine {

BaseSymbolHandler::BaseSymbolHandler(const FeatureContext& context)
    : _reelsView(context.reelsView),
      _symbolPositions(context.reelsView.symbolsPositions()),
      _symbolHandlerVO(context.handledSymbol ? *context.handledSymbol : HandleSymbolVO{}) {}

} // namespace solvenna::engine
