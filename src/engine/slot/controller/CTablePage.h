// One page of the paytable, shown in place of the reels. Turning the page hands over to a new module. A phone fetches
// each page when it is first needed and lets go of them all when the paytable closes.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "platform/core/Signal.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

struct TableWinEntry;

class CTablePage final : public CSlotBaseController, public CTablePageMessages {
public:
    static constexpr int MAX_PAGES = 25;
    static constexpr std::string_view CLASS_NAME_PREFIX = "Table";
    static constexpr std::string_view HILIGHT = "Hilight_";
    static constexpr std::string_view HILIGHT_WITH_WILD = "HilightWild_";
    static constexpr std::string_view HILIGHT_ANI = "HilightAni_";

    enum Button { BUTTON_BACK, BUTTON_PREV, BUTTON_NEXT };
    static constexpr std::string_view UI_BUTTONS[] = {"BtnBack", "BtnPrev", "BtnNext"};

    void init() override;
    void Update() override;
    int ProcessMessage(const Envelope& msg) override;

    /// The search for the page is over.
    Signal<> complete;

private:
    /// Shows the highest page of that range which exists, fetching as needed.
    void showLastOf(int first, int last, const Callback& otherwise);
    void fetch(int first, int last, const Callback& onSettled);
    void giveUp();
    void build(int number, Clip& page);

    void hideHighlights();
    void light(const TableWinEntry& win);
    DisplayObject* findHighlight(std::string_view prefix, const TableWinEntry& win) const;
    void blink(DisplayObject& highlight);
    void animate(DisplayObject& highlight);

    void showPayouts();
    bool isExtraSymbolPage() const;
    Container* showExtraSymbol();

    void onButton(int id);
    void turn(int step, std::string_view sound);
    void back();

    Ref<Clip> page_;
    int number_ = 0;
    int pendingFetches_ = 0;
};

} // namespace solvenna::engine
