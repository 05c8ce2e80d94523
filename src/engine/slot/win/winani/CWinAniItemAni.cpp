/*
 * Plays a clip over a reel cell and turns the frames it reaches into reports for its listener.
 * Showing the item picks the section to start from; each Update then compares the current frame
 * with the section borders that the constructor worked out. Remove is final: the cell comes back,
 * and later calls to show, lift or swap the clip leave it alone.
 */
#include "engine/slot/win/winani/CWinAniItemAni.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/slot/vo/CWinAniDef.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/WinArt.h"
#include "engine/slot/win/winani/IDaysMeter.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view REEL_PREFIX = "Slot";
/// In cell heights: by then a clip that follows its reel has left the window.
constexpr double FOLLOW_LIMIT = 6;

// A label on frame 1 has nothing before it and counts as missing: "main" on frame 11 gives 10, on
// frame 1 the fallback.
int frameBefore(const Clip& clip, std::string_view label, int fallback) {
    const int frame = clip.frameOf(label);
    return frame > 1 ? frame - 1 : fallback;
}

// The name of the cell's parent counts reels from 1, so "Slot3" gives reel 2.
int reelOf(const Clip& cell) {
    return toInt(substring(cell.parent()->name(), countOf(REEL_PREFIX))) - 1;
}

} // namespace

CWinAniItemAni::CWinAniItemAni(Clip& cell, Layers layers, Clip& clip, std::string artName, double fps, bool extended)
    : cell_(cell),
      layers_(std::move(layers)),
      clip_(clip),
      artName_(std::move(artName)),
      fps_(fps),
      extended_(extended),
      introEnd_(frameBefore(clip, "main", 0)),
      mainEnd_(frameBefore(clip, "static", clip.totalFrames())) {
    if (IDaysMeter* meter = IDaysMeter::instance().get())
        meter->UpdateSymbol(clip, cell.currentFrame());
    layers_.bottom->addChild(clip);
    clip.setVisible(false);
    clip.setInputEnabled(false);
    if (extended && gameParams().isMoveExtSymbol && cell.parent())
        followedReel_ = reelOf(cell);
}

void CWinAniItemAni::setVisible(bool visible) {
    // Showing an item twice must not restart its clip, and a removed item must not hide the cell
    // again.
    if (visible == Visible() || removed_)
        return;
    IWinAniItem::setVisible(visible);
    cell_->setVisible(!visible || extended_);
    clip_->setVisible(visible);
    if (visible)
        start();
}

void CWinAniItemAni::start() {
    // With "main" on frame 11 and "static" on 41, introEnd_ is 10 and mainEnd_ is 40: a fast show
    // starts on 41, a plain one on 11.
    if (fastShow_ && hasStaticSection())
        clip_->gotoAndPlay(mainEnd_ + 1);
    else if (introShow_)
        clip_->gotoAndPlay("intro");
    else
        clip_->gotoAndPlay(introEnd_ + 1);

    // The days meter has stopped a child on the frame of the covered symbol.
    if (IDaysMeter::instance())
        return;
    for (const Ref<DisplayObject>& child : clip_->children())
        if (Clip* inner = child.as<Clip>())
            inner->gotoAndPlay(1);
}

void CWinAniItemAni::Update() {
    if (!Visible())
        return;
    watchSections();
    if (followedReel_)
        followReel();
    playSoundCue();
}

void CWinAniItemAni::watchSections() {
    const int frame = clip_->currentFrame();
    if (introShow_) {
        // The flag falls before the report, so the intro reports once and the clip runs on into
        // its main section.
        if (frame == introEnd_) {
            introShow_ = false;
            listener_->OnNextLine();
        }
    } else if (fastShow_) {
        // Under auto start the calm section loops without a report, which is why
        // willAskForNextLine says no in that case.
        if (clip_->isOnLastFrame() && shared().IsAutoStart)
            start();
        else if (clip_->isOnLastFrame())
            listener_->OnNextLine();
    } else if (hasStaticSection()) {
        if (frame == mainEnd_)
            listener_->OnNextLine();
    } else if (clip_->isOnLastFrame()) {
        listener_->OnAniItemEnd();
        if (clip_->currentFrameLabel() == "stop")
            clip_->stop();
    }
}

// Mirrors the branches of watchSections, and the two must change together. The display sets its
// own timer only when no animation promises a report, so a wrong yes would leave it waiting for
// good.
bool CWinAniItemAni::willAskForNextLine() const {
    return !removed_ && (introShow_ || (fastShow_ ? !shared().IsAutoStart : hasStaticSection()));
}

void CWinAniItemAni::followReel() {
    const auto offset = shared().reelPosition.find(*followedReel_);
    if (offset == shared().reelPosition.end())
        return;
    // With cells 100 units high, the clip goes once its reel has moved more than 600.
    if (offset->second > FOLLOW_LIMIT * cell_->height())
        Remove();
    clip_->setY(offset->second);
}

void CWinAniItemAni::playSoundCue() const {
    const std::string& label = clip_->currentFrameLabel();
    // Only the part between the first two underscores names the sound: "snd_coin_2" plays "coin".
    if (label.starts_with("snd_"))
        sounds().PlayInGroup(CSoundsList::GROUP_SPIN, split(label, "_")[1]);
}

void CWinAniItemAni::Remove() {
    if (std::exchange(removed_, true))
        return;
    clip_->removeFromParent();
    cell_->setVisible(true);
    IWinAniItem::Remove();
}

void CWinAniItemAni::ToTopLayer(bool top) {
    if (!removed_)
        (top ? layers_.top : layers_.bottom)->addChild(clip_);
}

void CWinAniItemAni::changeAnimation(int symbol) {
    cell_->gotoAndStop(symbol);
    // The cell has changed by now, even if no spare clip is found or the item is already removed.
    const Ref<Clip> next = obtainSpareClip(concat(SYMBOL_ANI_PREFIX, symbol));
    if (!next || removed_)
        return;
    next->setPosition(clip_->position());
    next->gotoAndStop(clip_->currentFrame());
    next->setInputEnabled(false);
    next->setVisible(clip_->visible());
    // The new clip joins the parent while the old one still has it; after the removal there would
    // be no parent to ask.
    clip_->parent()->addChild(next);
    clip_->removeFromParent();
    clip_ = next;
    // A clip that is on show has to run on, or its line would never end.
    if (Visible())
        clip_->play();
}

} // namespace solvenna::engine
