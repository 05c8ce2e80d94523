// Money texts that count up to a win and down again. They are items of their owner's updater:
//
//     win_ = updater().add<UpdatableWinText>(BitmapTextField::initBitmapText(panel, "TxtWin"), IWinText::FULL_TYPE);
//     win_->update(slotServer().GetWin());
#pragma once

#include "engine/basecore/Updatable.h"
#include "platform/core/Time.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

/// The counter under all three: an amount that is shown, and the target that it moves towards.
class IWinText : public Updatable {
public:
    enum ViewType { FULL_TYPE = 1, SHORT_TYPE = 2, SUPER_SHORT_TYPE = 3 };

    /// Ends the count and shows no text.
    virtual void setBaseText();
    /// Shows the amount at once.
    virtual void set(double value);
    /// Counts to the amount, or by it.
    virtual void update(double value, bool isAppend = false) = 0;
    /// Counts from the target down to 0.
    virtual void collect() = 0;
    /// Holds the target and then clears it. Only UpdatableWinText does.
    virtual void collectWithPause(Seconds /*pauseTime*/) {}
    virtual void setVisible(bool visible);

    /// Counts by a fixed step in each frame.
    void Update() override;
    void dispose() override { field_->dispose(); }

    double target() const { return target_; }
    BitmapTextField& field() const { return *field_; }

    /// Leaves the decimals out while the count lasts.
    bool truncFractions = false;

protected:
    explicit IWinText(const Ref<BitmapTextField>& field);

    virtual void redraw() = 0;

    /// Whether the target changed.
    bool aimAt(double value, bool isAppend);
    void aimAtZero();
    void spreadOver(double frames);
    /// Never beyond the target.
    void advanceBy(double step);

    double target_ = 0;
    double shown_ = 0;
    double step_ = 0;

private:
    Ref<BitmapTextField> field_;
};

/// A bare amount in one of the three money formats.
class PlainWinText : public IWinText {
public:
    bool fractionsDisabled = false;

protected:
    PlainWinText(const Ref<BitmapTextField>& field, ViewType viewType, bool showZeroWin);

    void show(bool withoutFractions);

private:
    ViewType viewType_;
    std::string currency_;
    bool showZeroWin_;
};

/// Counts in display frames.
class SimpleWinText final : public PlainWinText {
public:
    SimpleWinText(const Ref<BitmapTextField>& field, ViewType viewType, int frames = 30, bool showZeroWin = false)
        : PlainWinText(field, viewType, showZeroWin), frames_(frames) {}

    void setShowTime(int frames = 30) { frames_ = frames; }
    void update(double value, bool isAppend = false) override;
    void collect() override;

private:
    void redraw() override { show(fractionsDisabled); }

    int frames_;
};

/// Counts by the clock.
class UpdatableWinText final : public PlainWinText {
public:
    UpdatableWinText(const Ref<BitmapTextField>& field, ViewType viewType, Seconds time = 1s, bool showZeroWin = false)
        : PlainWinText(field, viewType, showZeroWin), duration_(time) {}

    void setShowTime(Seconds time = 1s) { duration_ = time; }
    void update(double value, bool isAppend = false) override;
    void collect() override;
    void collectWithPause(Seconds pauseTime) override;
    void Update() override;

private:
    void redraw() override { show(truncFractions || fractionsDisabled); }
    void startCount();

    Seconds duration_;
    Seconds timeLeft_{};
    Seconds pause_{};
    Seconds lastStep_{};
};

/// "WIN:" and the amount, inside a clip that opens up to its label "pause" and closes from there.
class AnimatedWinText final : public IWinText {
public:
    /// The game's texts may replace the prefix that its configuration gives.
    explicit AnimatedWinText(Clip& clip, std::string configuredPrefix = "WIN:");

    void set(double value) override;
    void update(double value, bool isAppend = false) override;
    void collect() override;
    void setVisible(bool visible) override;
    void Update() override;

private:
    void redraw() override;
    void watchFrames();

    Ref<Clip> clip_;
    std::string prefix_;
    double steps_;
    Connection frameWatch_;
};

} // namespace solvenna::engine
