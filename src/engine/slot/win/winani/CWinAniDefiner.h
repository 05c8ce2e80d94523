// Decides which animation a winning cell gets, and where it is anchored. One lives for one showing of wins.
#pragma once

#include "engine/slot/vo/CWinAniDef.h"
#include "engine/slot/win/winanimation/CWheelsAccessor.h"

namespace solvenna::engine {

class CWinLineStat;
class CWinLineStats;

/// The values of the `types` attribute of extended and stack symbols.
struct SpinKind {
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view FREESPIN = "freespin";
    static constexpr std::string_view SPECIAL = "special";
    static constexpr std::string_view CLICK_ME = "clickMe";
};

class IWinAniDefiner {
public:
    virtual ~IWinAniDefiner() = default;
    /// For the line's cell on that reel. The cells of a bonus line are never covered by an extended symbol.
    virtual CWinAniDef GetAniDef(const CWinLineStat& stat, int reel, bool isBonus) = 0;
    /// For any cell, with `count` as the priority.
    virtual CWinAniDef GetAniDefByPos(int count, int row, int reel, bool isBonus) = 0;
    virtual bool IsBonusLine(const CWinLineStat& stat) const = 0;
    virtual bool DuplicateLine(const CWinLineStat& stat) const = 0;
};

class CWinAniDefiner final : public IWinAniDefiner {
public:
    /// The extra symbols are 0 when the spin has none.
    CWinAniDefiner(const IWheelsAccessor& wheels, std::string_view spinKind, int extraWild, int extraScatter,
                   const CWinLineStats& stats);

    CWinAniDef GetAniDef(const CWinLineStat& stat, int reel, bool isBonus) override;
    CWinAniDef GetAniDefByPos(int count, int row, int reel, bool isBonus) override;
    bool IsBonusLine(const CWinLineStat&) const override { return false; }
    bool DuplicateLine(const CWinLineStat&) const override { return false; }

private:
    CWinAniDef define(CWinAniDef def, const CWinLineStat* line, bool isBonus);

    // The rules. Each gives an id, or "" when it does not apply.
    std::string extendedId(int reel) const;
    std::string stackId(int reel, int symbol) const;
    std::string groupId(CWinAniDef& def, int symbol) const;
    std::string meterId(CWinAniDef& def, const CWinLineStat& line, int symbol);
    std::string defaultId(int symbol) const;

    bool claimMeterCell(const CWinLineStat& line, int reel);
    bool isLastNonWildCell(const CWinLineStat& line, int reel) const;

    Ref<const IWheelsAccessor> wheels_;
    std::string spinKind_;
    int extraWild_;
    int extraScatter_;
    /// In one showing a meter gains from one cell and loses by one, at most.
    bool plusMarked_ = false;
    bool minusMarked_ = false;
};

} // namespace solvenna::engine
