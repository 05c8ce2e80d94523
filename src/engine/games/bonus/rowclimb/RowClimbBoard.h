// A board of rows of targets that the player climbs one row at a time: only the live row takes picks, and a won pick
// opens the next. The targets are named by a prefix, the row from 0 and the column, as in "mcTarget03".
//
//     board_ = addPart<RowClimbBoard<Target>>(scene().child<Container>("mcContainer"), RowLayout{});
//     board_->onPick = {this, [this](int column) { sendRequest(column); }};
//     board_->open(0);
//
// A target is made with its clip, its column and whether it is armed for a pick, and offers
// `addListeners(handler)` and `removeListeners()` as PickTarget does. It lives until its row closes; one that a restore
// draws lives with the board.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

struct RowLayout {
    int rows = 4;
    int columns = 6;
    std::string prefix = "mcTarget";
    /// The number of the first column in the names.
    int firstColumn = 1;
};

template <class Target>
class RowClimbBoard final : public Object {
public:
    RowClimbBoard(Container& holder, RowLayout layout) : holder_(holder), layout_(std::move(layout)) {}

    const RowLayout& layout() const { return layout_; }
    bool hasRow(int row) const { return row >= 0 && row < layout_.rows; }
    /// The clip of a row and a column as named, or null.
    Clip* find(int row, int column) const {
        return hasRow(row) ? holder_->find<Clip>(concat(layout_.prefix, row, column)) : nullptr;
    }
    Clip& clipAt(int row, int column) const { return holder_->child<Clip>(concat(layout_.prefix, row, column)); }
    template <class Visit>
    void forEachClip(Visit visit) const {
        for (int row = 0; row < layout_.rows; ++row)
            for (int column = layout_.firstColumn; column < layout_.firstColumn + layout_.columns; ++column)
                visit(clipAt(row, column), row);
    }

    /// Closes the live row and arms the targets of this one. A row beyond the board leaves none live.
    template <class... Args>
    void open(int row, Args&&... args) {
        close();
        liveRow_ = row;
        if (!hasRow(row))
            return;
        for (int column = layout_.firstColumn; column < layout_.firstColumn + layout_.columns; ++column) {
            const auto target = make<Target>(clipAt(row, column), column, true, args...);
            target->scope().nestIn(*this);
            target->addListeners([this](int picked) { onPick(picked); });
            live_.push_back(target);
        }
    }
    /// Ends the picks of the live row. Its targets stay with the board, to finish what they play.
    void close() {
        for (const Ref<Target>& target : live_)
            target->removeListeners();
        kept_.insert(kept_.end(), live_.begin(), live_.end());
        live_.clear();
    }
    /// An unarmed target for what a restore draws; null where the art has no such clip.
    template <class... Args>
    Target* keep(int row, int column, Args&&... args) {
        Clip* clip = find(row, column);
        if (clip == nullptr)
            return nullptr;
        const auto target = make<Target>(*clip, column, false, args...);
        target->scope().nestIn(*this);
        return kept_.emplace_back(target).get();
    }

    int liveRow() const { return liveRow_; }
    const std::vector<Ref<Target>>& live() const { return live_; }
    /// The live target of that column, or null.
    Target* liveAt(int column) const {
        const int index = column - layout_.firstColumn;
        return index >= 0 && index < countOf(live_) ? live_[index].get() : nullptr;
    }

    /// Called with the column of the target that the player picked. The target has ended its offer.
    OwnedCallback<int> onPick;

private:
    Ref<Container> holder_;
    RowLayout layout_;
    int liveRow_ = -1;
    std::vector<Ref<Target>> live_;
    std::vector<Ref<Target>> kept_;
};

} // namespace solvenna::engine
