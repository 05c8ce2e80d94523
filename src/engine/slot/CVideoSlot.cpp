/*
 * Builds a slot game from its configuration and from the assets that are loaded: reels, lines,
 * wins, respins, HUD, effects, header and features. init adds the modules in drawing order, later
 * ones above earlier ones, so moving a call there changes what covers what. The reels, the extra
 * animation layer and the HUD are handed on to the feature modules in a FeatureContext. On a
 * phone, scaleForMobile later fits the reels between the lobby's top panel and the HUD.
 */
#include "engine/slot/CVideoSlot.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/basecore/MovieClipPlayer.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/EngineCore.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/CSlotReelsController.h"
#include "engine/slot/controller/AutoSpinsTableController.h"
#include "engine/slot/controller/BetsTableController.h"
#include "engine/slot/controller/ColorsTableController.h"
#include "engine/slot/controller/ExpandingSymbolsController.h"
#include "engine/slot/controller/ReelHighlightController.h"
#include "engine/slot/controller/SlotHudController.h"
#include "engine/slot/controller/SpinHoldRunAutoSpin.h"
#include "engine/slot/controller/SymbolHighlightController.h"
#include "engine/slot/features/FeatureClasses.h"
#include "engine/slot/features/FeatureTable.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CAnimatedBackground.h"
#include "engine/slot/view/CSlotBackground.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/view/SlotHudView.h"
#include "engine/slot/view_controller/CHeader.h"
#include "engine/slot/view_controller/CLineButtons.h"
#include "engine/slot/view_controller/CLines.h"
#include "engine/slot/view_controller/FeaturePanel.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/win/CSlotWinController.h"
#include "engine/slot/win/simple/lines/SlotLines.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/NumberText.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

// Looks in the shared Lines resources, whereas hasAsset is asked for the game's other art.
bool hasLineArt(std::string_view name) {
    return ResourcesManager::isExist(name, shared().BaseResources->Lines);
}

// The order of the rows is their priority: the first whose art is loaded wins, and null means that
// none has any.
const FeatureRow* firstWithArt(std::span<const FeatureRow> rows) {
    for (const FeatureRow& row : rows)
        if (hasAsset(row.resource()))
            return &row;
    return nullptr;
}

/// A feature that fails at a message ends, and the game goes on without it.
Ref<CModule> makeFeature(std::string_view className, const FeatureContext& context) {
    Ref<CModule> feature = FeatureClasses::instance().create(className, context);
    feature->endOnFailure();
    return feature;
}

} // namespace

void CVideoSlot::init() {
    const double startedAtMs = runtime().loop().logicSoFarMs();
    MovieClipPlayer::init();
    Add<CSlotBackground>();
    if (hasAsset(CAnimatedBackground::ANIMATED_BG_CLASS_NAME))
        Add<CAnimatedBackground>();
    addReels();

    const Ref<CModule> lines = makeLines();
    // Lines go below the HUD here or above it further down, depending on IsUnderHud. A ways game
    // with IsUnderHud adds none.
    if (lines && params().IsUnderHud && !params().IsWays)
        Add(lines);
    // The win controller is built on this layer, so the layer has to exist first. It is put on the
    // stage after wins that lie under the HUD, and so covers them.
    extraAniLayer_ = make<Container>();
    const auto wins = make<CSlotWinController>(*reelsView_, *extraAniLayer_);
    winController_ = wins;
    if (params().IsUnderHud)
        Add(wins);
    ModuleManager()->addChild(extraAniLayer_);

    // Only a fixed respin comes back. It is held until the HUD has been added, so that it lies
    // above it.
    const Ref<CModule> fixedRespin = initRespin();
    initNudgeFeature();
    addHud();
    if (fixedRespin)
        Add(fixedRespin);
    addSymbolEffects();
    addHudTables();
    if (!params().IsUnderHud) {
        if (lines)
            Add(lines);
        Add(wins);
    }
    if (hasLineArt(CLineButtons::CLASS_NAME))
        Add<CLineButtons>();
    addHeader();
    initFeatures();
    initSymbolsHandlers();

    // The hold control was added before the HUD, so once everything is in place it has to be
    // raised above the rest.
    if (shared().isMobile())
        SendMessageExclude(SpinHoldRunAutoSpin::TO_TOP);
    LobbyDataSender::from(this, &LobbyDataSender::sendGameInitialized);
    logLine(concat("Slot built in ", toInt(runtime().loop().logicSoFarMs() - startedAtMs), " ms"));
}

void CVideoSlot::Update() {
    MovieClipPlayer::update();
}

// DISPOSE_BONUS runs init again, so whatever is added to init has to bear being run more than
// once.
int CVideoSlot::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY))
        RemoveSelf();
    else if (msg.is(MessagesVO::SCALE_FOR_MOBILE))
        scaleForMobile();
    else if (msg.is(MessagesVO::DISPOSE_BONUS))
        init();
    else
        return 0;
    return 1;
}

void CVideoSlot::dispose() {
    MovieClipPlayer::dispose();
    CModule::dispose();
}

// initRespin and initNudgeFeature ask for this before addHud has set the HUD fields, so on the
// first build their modules get no HUD from it.
FeatureContext CVideoSlot::featureContext() const {
    return {*reelsView_, extraAniLayer_, hudController_, hudView_};
}

void CVideoSlot::addReels() {
    reelsView_ = make<CSlots>();
    reelsController_ = Add<CSlotReelsController>(*reelsView_);
    for (const ReelHighlightVO& options : game().ReelHighlights)
        Add<ReelHighlightController>(*reelsView_, options);
}

// Gives null when the game has neither line art nor line parameters, and also when its animation
// type is not the default and it has no simple win display. Callers have to check.
Ref<CModule> CVideoSlot::makeLines() const {
    if (!hasLineArt("Lines") && !game().linesParamsVO) {
        logLine("[WARNING] Lines weren't created!");
        return {};
    }
    if (params().animationType == AnimationTypes::DEFAULT)
        return make<CLines>();
    if (params().hasSimpleWinDisplay())
        return make<SlotLines>(*reelsView_);
    return {};
}

void CVideoSlot::addHud() {
    if (shared().isMobile())
        Add<SpinHoldRunAutoSpin>(*reelsView_);
    const auto view = make<SlotHudView>();
    const auto controller = make<SlotHudController>(*view);
    // Both must be known first: the HUD asks for the scaling while it is being added.
    hudView_ = view;
    hudController_ = controller;
    Add(controller);
}

void CVideoSlot::addSymbolEffects() {
    for (const SymbolHighlightVO& options : game().symbolHighlights)
        Add<SymbolHighlightController>(*reelsView_, *extraAniLayer_, options);
    for (const ExpandingSymbolVO& options : game().expandingSymbols)
        Add<ExpandingSymbolsController>(*reelsView_, *extraAniLayer_, options);
}

// The HUD's own art decides which tables exist: a table that is not in the clip gets no
// controller. It needs hudView_, so addHud must have run.
void CVideoSlot::addHudTables() {
    const Clip& hud = hudView_->hud();
    if (hud.has(AutoSpinsTableBase::TABLE_NAME)) {
        if (params().CommonFreeRotationTable.empty())
            Add<AutoSpinsTableControllerOld>(*hudView_);
        else
            Add<AutoSpinsTableController>(*hudView_);
    }
    if (hud.has(BetsTableController::TABLE_NAME))
        Add<BetsTableController>(*hudView_);
    if (hud.has(ColorsTableController::TABLE_NAME))
        Add<ColorsTableController>(*hudView_);
}

void CVideoSlot::addHeader() {
    if (!hasAsset("Header"))
        return;
    auto& header = Add<CHeader>();
    if (params().HudAboveHeader) {
        // Raising the HUD to the header first keeps both above whatever lay between them.
        header.Behind(*hudController_);
        hudController_->Behind(header);
    }
}

/// A game has the respin mode of its first respin bonus: a plain one is added at once, below the HUD, so that its end
/// comes before the HUD's spin end; a fixed one is returned, to be added above the HUD. A game with a feature that
/// plays in plain respins beside fixed ones has a mode of each kind, for the first bonus of that kind, each in its
/// place.
Ref<CModule> CVideoSlot::initRespin() {
    const auto features = featureRows();
    // The feature counts only if its art is loaded, as initFeatures would otherwise not add it.
    const bool bothKinds = std::ranges::any_of(features, [](const FeatureRow& row) {
        return row.has(FeatureRow::IN_PLAIN_RESPINS) && hasAsset(row.resource());
    });
    FeatureContext context = featureContext();
    Ref<CModule> respin;
    Ref<CModule> fixedRespin;
    for (const BonusGameVO& bonus : game().BonusGames) {
        if (bonus.Type == BonusGameTypes::RESPIN || bonus.Type == BonusGameTypes::RESPIN_IN_FREESPIN) {
            if (!respin)
                respin = makeFeature("RespinFeature", context);
        } else if (bonus.Type == BonusGameTypes::RESPIN_FIXED) {
            if (!fixedRespin) {
                // A variant with loaded art takes the place of the standard fixed respin.
                const FeatureRow* variant = firstWithArt(fixedRespinRows());
                context.bonusId = bonus.Id;
                fixedRespin = makeFeature(variant ? variant->className : "FixedRespinFeature", context);
            }
        } else {
            continue;
        }
        // Other bonus types never get here, as they continue above. For the bonuses FREESPIN,
        // RESPIN_FIXED, RESPIN the loop normally ends at the second with a fixed mode alone; with
        // bothKinds it goes on and makes a plain one too.
        if (!bothKinds)
            break;
    }
    if (respin)
        Add(respin);
    return fixedRespin;
}

void CVideoSlot::initNudgeFeature() {
    if (params().NudgeGroups.empty())
        return;
    if (const FeatureRow* row = firstWithArt(nudgeRows()))
        Add(makeFeature(row->className, featureContext()));
}

void CVideoSlot::initFeatures() {
    // Stays null without panel art, and features meant for the panel are then added without a
    // parent.
    Container* panel = nullptr;
    if (hasAsset(FeaturePanel::CLASS_NAME))
        panel = &Add<FeaturePanel>(hudView_->hud().scaleY()).panel();
    for (const FeatureRow& row : featureRows()) {
        if (!hasAsset(row.resource()))
            continue;
        // Made anew for each row, so that the HUD layer given to one feature does not pass to the
        // next.
        FeatureContext context = featureContext();
        if (row.has(FeatureRow::DRAWS_ON_HUD) && !shared().isMobile())
            context.layer = hudView_;
        // The common jackpot replaces the feature's own class, and is added outside the panel
        // whatever the row says.
        if (row.has(FeatureRow::OWN_JACKPOT) && params().useCommonJackpotFeature)
            Add(makeFeature("CommonJackpotFeature", context));
        else
            Add(makeFeature(row.className, context), row.has(FeatureRow::IN_PANEL) ? panel : nullptr);
    }
}

void CVideoSlot::initSymbolsHandlers() {
    FeatureContext context = featureContext();
    for (const HandleSymbolVO& record : game().handleSymbols) {
        // Records that name a class outside the list are passed over without a log line.
        if (!ArrayUtils::contains(SYMBOLS_HANDLER_CLASSES, record.handlerClassName))
            continue;
        // Points at the record in game().handleSymbols, not at a copy.
        context.handledSymbol = &record;
        // A handler that fails while it is made or added is logged, and the remaining records
        // still get theirs.
        try {
            Add(makeFeature(record.handlerClassName, context));
        } catch (const std::exception& error) {
            logLine(concat("[ERROR] {symbol handler initialization} ", record.handlerClassName, error.what()));
        }
    }
}

/// Makes the reels as large as they can be between the lobby's top panel and the HUD, and centres them there.
void CVideoSlot::scaleForMobile() {
    const std::optional<Point>& topPanel = startupParams().topPanel;
    if (!topPanel)
        return;
    CModuleManager& root = *ModuleManager();
    const Rect screen = runtime().stage().area();
    const Rect reels = reelsView_->getSize();
    const Clip& hud = hudView_->hud();
    const double margin = screen.height * MOBILE_REELS_MARGIN_PERCENT / 100;

    // The HUD clip's y is taken as its lower edge, so its height is subtracted to find its top on
    // the stage.
    const double hudTop = hudController_->localToGlobal({hud.x(), hud.y() - hud.height()}).y;
    const Point reelsSize = hudView_->localToGlobal({reels.width, reels.height});
    // The tighter direction decides. With the HUD's top at 900, the panel at 100, a margin of 20
    // and reels of 1000 by 600 on a screen 1280 wide, the height allows 780 / 600 = 1.3 and the
    // width 1260 / 1000 = 1.26, so the scale is 1.26.
    const double scale = std::min((hudTop - topPanel->y - margin) / reelsSize.y, (screen.width - margin) / reelsSize.x);

    // Both points are converted before root is rescaled, because globalToLocal depends on root's
    // own transform.
    const double top = root.globalToLocal(*topPanel).y;
    const Point corner = root.globalToLocal(screen.bottomRight());
    root.setScale(scale);
    // The reels need not begin at root's origin, so their scaled offset is taken off. With a
    // corner at 1280, a width of 1000, a scale of 1.2 and an offset of 50, x is (1280 - 1200) / 2
    // - 60 = -20, which leaves 40 free on either side. Vertically the HUD's height is left out of
    // the space to centre in.
    root.setPosition((corner.x - reels.width * scale) / 2 - reels.x * scale,
                     top + (corner.y - top - reels.height * scale - hud.height()) / 2 - reels.y * scale);
}

} // namespace solvenna::engine
