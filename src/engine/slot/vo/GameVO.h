// One game's configuration, as CSlotGameConfig reads it from a <game> element. A list whose element is missing is
// empty.
#pragma once

#include "engine/core/complexani/CParamsAniContainer.h"
#include "engine/slot/vo/BonusGameVO.h"
#include "engine/slot/vo/CReelMotion.h"
#include "engine/slot/vo/GameParams.h"
#include "engine/slot/vo/LinesParamsVO.h"
#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

#include <map>

namespace solvenna::engine {

struct TableOverVO {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double maskY = 0;
};

struct JackpotWinVO {
    std::string Src;
    std::string JackpotTable;
    std::string Sound;
};

struct ReelSoundVO {
    std::string Src;
    /// -1 marks the reel's ordinary stop sound.
    int Symbol = -1;
};

/// A rule of <slots_fire> or <scatter_stop>: enough stopped reels show one of the symbols.
struct FireRuleVO {
    std::vector<int> Symbols{0};
    int Count = 0;
    bool IsGroup = false;
    /// Counted from 0.
    std::vector<int> Reels;
    bool HasToBeInARow = false;
    bool DuringFreespins = false;
    int FirstReelToCheck = 0;
    /// In seconds.
    double ReelFireDt = 1.5;
};

/// The animation that a symbol plays when its reel stops.
struct SlotStopVO {
    std::vector<int> Symbol;
    bool HideSymbol = true;
    double FPS = 0;
    std::string Ani;
    std::string Snd;
    /// Replaces `Ani` in auto spin.
    std::string Fast;
};

struct WheelDtVO {
    /// In seconds.
    double dt = 0;
};

/// A win animation: groups that play one after another, each of items that play together.
struct AniVO {
    struct Item {
        std::string Type;
        std::string Src;
    };
    struct Group {
        double FPS = -1;
        std::vector<Item> Items;
    };

    std::string Id;
    bool Wait = false;
    std::vector<Group> Groups;
};

/// An entry of <extended_symbols> or <stack_symbols>.
struct ExtSymbolVO {
    std::vector<std::string> Types;
    std::vector<int> Col;
    int Row = -1;
    int Symbol = 0;
    std::string Ani;
    std::string Snd;
};

/// One phase of the bezier mover: its curve and its length `v`.
struct BezierStateVO {
    std::string name = "Up";
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    double e = 0;
    double v = 5;
    std::string type = "normal";
};

struct SequenceMoverParamsVO {
    /// One phase: its curve and its length `t`. A value that is not configured is NaN.
    struct State {
        double a, b, c, d, e, t;
    };

    std::map<std::string, State, std::less<>> states;
    /// Each reel's strip, last id first.
    std::vector<std::vector<int>> reelsSequence;
    std::map<int, int> replace;
};

struct ReelSequentVO {
    std::vector<int> symbol;
    std::vector<int> reels;
    std::string type;
};

/// Symbols that together draw one tall symbol.
struct SymbolGroupVO {
    /// From the bottom cell up.
    std::vector<int> sequence;
    bool animateTogether = false;
};

struct ReelHighlightVO {
    std::vector<int> symbols;
    std::string animation;
    std::string condition;
    int goal = 0;
    int offset = 0;
};

struct SymbolHighlightVO {
    std::vector<std::vector<int>> groups;
    std::string animation;
    std::string sound;
    std::vector<int> reels;
    std::vector<int> slotFireReel;
    std::vector<int> bonuses;
    bool hasToBeInARow = true;
    bool inGiftFreespins = false;
    int minCountToWin = 0;
    bool doNotPlayReelstopSound = false;
    std::vector<int> additionalSymbolsToCount{-1};
};

struct ExpandingSymbolVO {
    std::vector<int> symbols;
    std::string animation;
    std::string sound;
    std::vector<int> reels;
    bool showOnlyWhenThereIsWin = false;
};

/// Strip positions that match any symbol when the sequence mover looks for its stop.
struct IgnoreSymbolsVO {
    int reelId = -1;
    std::vector<int> positions;
};

struct HudParamsVO {
    double xPosition = 0;
    double yPosition = 0;
    double xPositionOffset = 0;
    double yPositionOffset = 0;

    Point position() const { return {xPosition + xPositionOffset, yPosition + yPositionOffset}; }
};

struct WinSoundVO {
    double betToWinRatio = 0;
    std::vector<std::string> sounds;
};

struct SymbolSoundVO {
    std::vector<int> symbolId;
    std::vector<std::string> sounds;
    int trigger = 0;
    int bonusId = -1;
};

/// An entry of <extendedSymbols>, a step of the simple win display.
struct ExtendedSymbolStepVO {
    int step = 0;
    int symbolId = 0;
    std::vector<int> reels;
    std::vector<std::string> animation;
    std::string sound;
    bool showOnlyWhenThereIsWin = false;
};

struct HandleSymbolVO {
    int symbolId = 0;
    std::string handlerClassName;
};

/// The shade that the simple win display lays over the reels.
struct AnimationBackgroundVO {
    std::uint32_t color = 0;
    double alpha = 0.3;
    std::optional<Rect> rect;
};

class GameVO : public Object {
public:
    using NameMap = std::map<std::string, std::string, std::less<>>;

    /// The first bonus entry with that id, or null.
    const BonusGameVO* findBonusGame(std::string_view id) const;

    GameParams Params;
    std::string game_id;

    std::optional<TableOverVO> TableOver;
    std::optional<JackpotWinVO> JackpotWin;
    std::vector<BonusGameVO> BonusGames;
    std::optional<HudParamsVO> HudParams;
    /// No element fills this: only a game that is put together in code has state animations.
    std::vector<StateAniVO> StateAnis;
    /// What the paytable multiplies a bet by, at [count - 1][symbol - 1]. No element fills this either.
    std::vector<std::vector<int>> Coef;

    // Reels
    std::vector<std::vector<int>> ReelSymbols;
    std::vector<std::vector<int>> ReelSymbolsFeature;
    CReelMotionTypes ReelsMotion;
    std::vector<WheelDtVO> WheelsDt;
    std::vector<BezierStateVO> BezierSlotMoverCoeficients;
    std::map<std::string, SequenceMoverParamsVO, std::less<>> sequenceMoverParams;
    std::map<int, double> SymbolsOnReelPriority;
    std::vector<IgnoreSymbolsVO> ignoreSymbols;
    std::vector<ReelSequentVO> ReelSequent;
    std::vector<SymbolGroupVO> Groups;
    std::vector<FireRuleVO> SlotsFire;
    double SlotsFireFPS = -1;
    std::optional<double> SlotsFireBlurY;
    std::vector<SlotStopVO> SlotsStop;
    std::vector<ReelHighlightVO> ReelHighlights;
    std::vector<SymbolHighlightVO> symbolHighlights;
    std::vector<ExpandingSymbolVO> expandingSymbols;
    std::vector<HandleSymbolVO> handleSymbols;

    // Wins
    std::vector<AniVO> Anis;
    NameMap AnisMapping;
    std::vector<ExtSymbolVO> ExtSymbols;
    std::vector<ExtSymbolVO> StackSymbols;
    std::vector<ExtendedSymbolStepVO> extendedSymbols;
    std::optional<LinesParamsVO> linesParamsVO;
    std::optional<AnimationBackgroundVO> animationBackground;

    // Sounds
    std::vector<std::vector<ReelSoundVO>> ReelSounds;
    std::vector<FireRuleVO> ScatterStop;
    NameMap SoundsMapping;
    /// From the start-up object.
    bool isQuessa = false;
    /// Last in the document first.
    std::vector<WinSoundVO> winSounds;
    std::vector<SymbolSoundVO> symbolSounds;
};

} // namespace solvenna::engine
