// The layers of a win: one stack under the pay lines, which their view holds, and one in the win display above them.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/win/winlines/IWinLinesLayout.h"

namespace solvenna::engine {

/// A stack of empty layers, the lowest first.
class CLayers {
public:
    /// Without a board it stays off the display until somebody adds its base layer.
    CLayers(Container* board, int count);

    /// Null for an index outside the stack.
    Container* GetLayer(int index) const;
    Container& GetBaseLayer() const { return *base_; }
    void Remove();

private:
    Ref<Container> base_;
};

class CWinLinesUnderLayout final : public IWinLinesLayout {
public:
    explicit CWinLinesUnderLayout(CModule& module);

    Container& GetHilightLayer() const override { return top(FRAMES); }
    Container& GetHilightTopLayer() const override { return top(OVERLAYS); }
    Container& GetHilightBottomLayer() const override { return *invisLayer_; }
    Container& GetExtTopLayer() const override { return top(OVERLAYS); }
    Container& GetExtBottomLayer() const override { return top(OVERLAYS); }
    Container& GetBaseTopLayer() const override { return top(SYMBOLS); }
    Container& GetBaseBottomLayer() const override { return bottomLayers_.GetBaseLayer().childAt<Container>(SYMBOLS); }
    Container& GetCoordSysLayer() const override { return *module_; }
    void Remove() override;

private:
    enum Layer { SYMBOLS = 0, FRAMES = 2, OVERLAYS = 3 };

    Container& top(Layer layer) const { return topLayers_.GetBaseLayer().childAt<Container>(layer); }

    Weak<CModule> module_;
    CLayers bottomLayers_;
    CLayers topLayers_;
    /// Never on the display.
    Ref<Container> invisLayer_;
};

} // namespace solvenna::engine
