#include "platform/services/local/LocalWebViews.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"
#include "platform/text/TextField.h"

namespace solvenna {

namespace {

constexpr double BAR_HEIGHT = 56;
constexpr double MARGIN = 32;
constexpr int MAX_PAGE_CHARACTERS = 2000;
constexpr Color PAPER = Color::rgb(0xF6F4FA);
constexpr Color INK = Color::rgb(0x241A3C);

/// What stands between the tags of a page's body, a paragraph for each piece.
std::string wordsOf(const std::string& html) {
    const std::size_t body = html.find("<body");
    std::vector<std::string> paragraphs;
    for (const std::string& piece : split(html.substr(body == std::string::npos ? 0 : body), "<"))
        if (const std::string words = trim(piece.substr(piece.find('>') + 1)); !words.empty())
            paragraphs.push_back(words);
    return substring(join(paragraphs, "\n\n"), 0, MAX_PAGE_CHARACTERS);
}

class LocalWebView final : public WebView {
public:
    explicit LocalWebView(const std::string& address) {
        Stage& stage = runtime().stage();
        layOut(stage.area(), Url::parse(address).host);
        stage.addChild(sheet_);
        // A real view lies over the application whatever that adds to its stage.
        onFrameEnd(this, [this, &stage] { keepOnTop(stage); });
        runtime().network().send(this, HttpRequest::get(address), [this](const LoadResult& page) { show(page); });
    }

    ~LocalWebView() override {
        // Destructors send no messages, and leaving the stage does.
        if (Runtime* host = findRuntime(); host && sheet_->parent())
            callNextFrame(host->scope(), [sheet = sheet_] { sheet->removeFromParent(); });
    }

    void close() override {
        scope().close();
        sheet_->removeFromParent();
    }

private:
    void layOut(const Rect& area, const std::string& host) {
        sheet_->setName(LocalWebViews::VIEW_NAME);
        sheet_->add<Shape>(area, PAPER);
        sheet_->add<Shape>(Rect{0, 0, area.width, BAR_HEIGHT}, INK);
        const Rect bar{MARGIN, 0, area.width - 2 * MARGIN, BAR_HEIGHT};
        addText("address", host, bar, {.size = 22, .color = PAPER});
        addText("hint", "Esc: back", bar, {.size = 22, .color = PAPER, .align = TextAlign::Right});
        addText("page", "Loading…", Rect::fromEdges(MARGIN, BAR_HEIGHT, bar.right(), area.height),
                {.size = 28, .color = INK, .align = TextAlign::Center});
    }

    void addText(const char* name, const std::string& text, const Rect& box, TextFormat format) {
        format.verticalAlign = VerticalAlign::Middle;
        auto& field = sheet_->add<TextField>(text, format, box.width, box.height);
        field.setName(name);
        field.setWordWrap(true);
        field.setPosition(box.topLeft());
    }

    void keepOnTop(Stage& stage) const {
        if (stage.numChildren() == 0 || stage.children().back() != sheet_)
            stage.addChild(sheet_);
    }

    void show(const LoadResult& page) {
        sheet_->child<TextField>("page").setText(page.ok() ? wordsOf(page.body) : page.error);
        page.ok() ? loaded.emit() : failed.emit(page.error);
    }

    Ref<Container> sheet_ = make<Container>();
};

} // namespace

Ref<WebView> LocalWebViews::open(const std::string& address) {
    return make<LocalWebView>(address);
}

} // namespace solvenna
