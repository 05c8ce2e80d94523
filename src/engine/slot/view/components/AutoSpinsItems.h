// The rows of the auto-spin tables: each shows a count of spins, and reports it when clicked.
#pragma once

#include "platform/movie/Clip.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

class AutoSpinsItem : public Object {
public:
    using ChoiceHandler = std::function<void(int spins)>;

    int spinsNum() const { return spins_; }
    void setSpinsNum(int spins);
    /// Ends its listeners and gives its captions back to the clip.
    void dispose();

protected:
    enum ItemFrame { NORMAL = 1, OVER, PRESSED };

    AutoSpinsItem(Clip& clip, int spins, ChoiceHandler onChoice);

    Clip& clip() const { return *clip_; }
    /// Has the child of that name show the count. Null if there is none.
    BitmapTextField* addCaption(std::string_view name);
    virtual void show(ItemFrame frame) { clip_->gotoAndStop(frame); }
    void showOn(EventKind kind, ItemFrame frame);

private:
    Ref<Clip> clip_;
    int spins_;
    std::vector<Ref<BitmapTextField>> captions_;
};

class AutoSpinsListItem final : public AutoSpinsItem {
public:
    AutoSpinsListItem(Clip& clip, int spins, ChoiceHandler onChoice);
};

class CAutoTableListItem final : public AutoSpinsItem {
public:
    CAutoTableListItem(Clip& clip, int spins, ChoiceHandler onChoice);

    int getSpinsNum() const { return spinsNum(); }

private:
    void show(ItemFrame frame) override;

    Weak<BitmapTextField> normal_;
    Weak<BitmapTextField> over_;
};

} // namespace solvenna::engine
