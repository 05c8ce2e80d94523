/*
 * Gathers the animations of one win, frames them and passes their signals on to whoever switches
 * lines. The work comes in stages: `Push` only notes cells, `Complete` looks up their animations
 * once these exist, and `CreateHilights` needs the result of that. `ShowAnis` then plays them and
 * makes the line their listener. Animations are shared between lines, so layer, listener and
 * playback state set here are seen by the other lines through the same cell.
 */
#include "engine/slot/win/winlines/CWinLine.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/winani/CWinAniCreator.h"
#include "platform/movie/Clip.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

/// Where a game has it, its size is that of the holes in the pay lines.
constexpr std::string_view HOLE_ART = "LinesMask_mc";

std::vector<std::string> soundsOfLastOrdinary(const CWinLine::Anis& anis) {
    const auto last = std::find_if(anis.rbegin(), anis.rend(), [](const auto& ani) { return !ani->IsExtAni(); });
    return last == anis.rend() ? std::vector<std::string>{} : (*last)->GetSoundsNames();
}

// Moves the corner by half the difference in size, after cutting the old size to whole units: x 10
// and width 101.6 with a new width of 60 give 10 + (101 - 60) / 2 = 30.5.
Rect resizedAboutCentre(const Rect& rect, const Rect& size) {
    return {rect.x + (std::trunc(rect.width) - size.width) / 2, rect.y + (std::trunc(rect.height) - size.height) / 2,
            size.width, size.height};
}

} // namespace

CWinLine::CWinLine(Weak<IWinLineSwitcher> switcher, CWinLineStat stat)
    : switcher_(std::move(switcher)), stat_(std::move(stat)) {}

void CWinLine::Push(CWinAniGroupStat& cell, std::string id, bool baseSymbol) {
    pending_.push_back({cell, std::move(id), baseSymbol});
}

void CWinLine::Complete() {
    for (std::size_t index = 0; index < pending_.size(); ++index) {
        PendingCell& entry = pending_[index];
        const Ref<CWinAniGroup>& group = entry.cell->GetAniGroup();
        CWinAniGroupItem* ani = group->GetWinAni(entry.id);
        // A cell whose group has no animation under this id adds nothing, so the line can end up
        // with fewer animations than noted cells.
        if (!ani)
            continue;
        // What covers a reel hands the pacing of the line on to the next cell.
        if (ani->IsExtAni() && index + 1 < pending_.size()) {
            // With a reel-covering cell followed by an ordinary one, the first lands in
            // `specSymbols_` and the second in `baseSymbols_`, even if it was noted as not paying.
            // A covering cell in last place has no successor and keeps its own mark.
            entry.baseSymbol = false;
            pending_[index + 1].baseSymbol = true;
        }
        groups_.push_back(group);
        winAnis_.emplace_back(ani);
        (entry.baseSymbol ? baseSymbols_ : specSymbols_).emplace_back(ani);
    }
    pending_.clear();
}

void CWinLine::CreateHilights(IWinAniCreator& creator) {
    for (const auto& ani : winAnis_) {
        // Compares the addresses of the vector's elements, so `ani` has to stay a reference; a
        // copy would never match. In a line of one cell both flags are true.
        const bool isFirst = &ani == &winAnis_.front();
        const bool isLast = &ani == &winAnis_.back();
        // A cell may get no frame, so positions in `hilights_` need not match those in `winAnis_`.
        if (const Ref<Clip> frame = creator.CreateHilight(stat_.Line, *ani, isFirst, isLast)) {
            frame->setVisible(false);
            hilights_.push_back(frame);
        }
    }
}

void CWinLine::ShowAnis() {
    // Reverses a copy because the frames, sounds and holes rely on the order of `winAnis_`. In a
    // 3D slot the first cell is thus raised last.
    Anis backToFront = winAnis_;
    if (gameParams().Is3DSlot)
        std::ranges::reverse(backToFront);
    for (const auto& ani : backToFront) {
        ani->Play(firstTime_);
        ani->ToTopLayer(true);
    }
    firstTime_ = false;
    // Another line may have claimed the shared animations since the last showing, so the line
    // registers again each time.
    SetWinAniListener();
}

void CWinLine::Hide() {
    for (const auto& ani : winAnis_)
        ani->ToTopLayer(false);
    HideHilights();
}

void CWinLine::Reset() {
    for (const auto& ani : winAnis_)
        ani->Reset();
    HideHilights();
}

void CWinLine::setHilightsVisible(bool visible) {
    for (const Ref<Clip>& frame : hilights_)
        frame->setVisible(visible);
}

void CWinLine::SetWinAniListener() {
    for (const auto& ani : baseSymbols_)
        if (!ani->playsOnItsOwn())
            ani->SetWinAniListener(*this);
}

void CWinLine::setFastShow(bool fast) {
    for (const auto& ani : winAnis_)
        ani->setFastShow(fast);
}

void CWinLine::setIntroShow(bool intro) {
    for (const auto& ani : winAnis_)
        ani->setIntroShow(intro);
}

bool CWinLine::willSignal() const {
    return std::ranges::any_of(winAnis_, [](const auto& ani) { return ani->willSignal(); });
}

std::vector<std::string> CWinLine::GetSoundsNames() const {
    if (shared().IsAutoStart)
        return {CSoundsList::AUTOSPIN_WIN_SOUND};
    if (shared().IsFreeRotating)
        return {CSoundsList::FREESPIN_WIN_SOUND};
    if (gameParams().UseWildSound)
        for (const auto& ani : baseSymbols_)
            if (ani->IsWildSound())
                return ani->GetSoundsNames();

    // Reel-covering animations are passed over: with an ordinary one followed by a covering one,
    // the ordinary one gives the names. The special cells are asked only when the paying ones
    // yield no names.
    const std::vector<std::string> names = soundsOfLastOrdinary(baseSymbols_);
    return names.empty() ? soundsOfLastOrdinary(specSymbols_) : names;
}

void CWinLine::FillRects(std::vector<Rect>& rects) const {
    const Clip* hole = findAsset(HOLE_ART);
    for (const auto& ani : winAnis_)
        rects.push_back(hole ? resizedAboutCentre(ani->GetRect(), hole->bounds()) : ani->GetRect());
}

// The frames are moved out of the member before they are detached, so a second call finds none.
// With the switcher dropped, signals from animations that play on are ignored.
void CWinLine::Remove() {
    for (const Ref<Clip>& frame : std::exchange(hilights_, {}))
        frame->removeFromParent();
    switcher_.reset();
}

void CWinLine::OnNextLine() {
    if (switcher_)
        switcher_->NextLine();
}

void CWinLine::OnNextAni() {
    if (switcher_)
        switcher_->NextAni();
}

} // namespace solvenna::engine
