/*
 * Shows a fetched page as plain text on a sheet at the top of the stage. Opening a view lays out
 * the sheet once; each visit, whether the first or a click on the link, puts up a loading text,
 * sends the request and then fills the same fields from the reply. The fields are found by name,
 * so layOut() and the later lookups must agree on the names.
 */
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
constexpr Rect LINK_BOX{-160, 0, 320, 72};
constexpr int MAX_PAGE_CHARACTERS = 2000;
constexpr Color PAPER = Color::rgb(0xF6F4FA);
constexpr Color INK = Color::rgb(0x241A3C);

/// As much of a page as is shown: the words between the tags of its body, and its first link.
struct Page {
    std::vector<std::string> paragraphs;
    std::string linkText;
    std::string linkTarget;

    static Page read(const std::string& html) {
        constexpr std::string_view LINK_TAG = "a href=\"";
        const std::size_t body = html.find("<body");
        Page page;
        // Each piece starts just after a "<", so "p>Hi" yields the words "Hi" and a closing "/p>"
        // yields none. A piece without ">" is kept whole, because npos + 1 wraps to 0.
        for (const std::string& piece : split(html.substr(body == std::string::npos ? 0 : body), "<")) {
            const std::string words = trim(piece.substr(piece.find('>') + 1));
            // Only the first link is kept as one; the words of later links join the paragraphs.
            if (piece.starts_with(LINK_TAG) && page.linkTarget.empty()) {
                page.linkText = words;
                page.linkTarget = split(piece, "\"")[1];
            } else if (!words.empty()) {
                page.paragraphs.push_back(words);
            }
        }
        return page;
    }
};

class LocalWebView final : public WebView {
public:
    explicit LocalWebView(const std::string& address) {
        Stage& stage = runtime().stage();
        layOut(stage.area());
        stage.addChild(sheet_);
        // A real view lies over the application whatever that adds to its stage.
        onFrameEnd(this, [this, &stage] { keepOnTop(stage); });
        visit(address);
    }

    // The deferred call holds its own reference to the sheet and runs in the runtime's scope,
    // since this view is gone by then.
    ~LocalWebView() override {
        // Destructors send no messages, and leaving the stage does.
        if (Runtime* host = findRuntime(); host && sheet_->parent())
            callNextFrame(host->scope(), [sheet = sheet_] { sheet->removeFromParent(); });
    }

    void close() override {
        // The scope closes first, or the frame-end call could put the sheet back on the stage.
        scope().close();
        sheet_->removeFromParent();
    }

private:
    void layOut(const Rect& area) {
        sheet_->setName(LocalWebViews::VIEW_NAME);
        sheet_->add<Shape>(area, PAPER);
        sheet_->add<Shape>(Rect{0, 0, area.width, BAR_HEIGHT}, INK);
        const Rect bar{MARGIN, 0, area.width - 2 * MARGIN, BAR_HEIGHT};
        const Rect body{MARGIN, BAR_HEIGHT, bar.width, area.height * 0.6};
        addText(*sheet_, "address", bar, {.size = 22, .color = PAPER});
        addText(*sheet_, "hint", bar, {.size = 22, .color = PAPER, .align = TextAlign::Right}).setText("Esc: back");
        addText(*sheet_, "page", body, {.size = 28, .color = INK, .align = TextAlign::Center});

        auto& link = sheet_->add<Container>();
        link.setName("link");
        // LINK_BOX runs from -160 to 160, so placing its container at the centre centres the
        // button.
        link.setPosition(area.center().x, body.bottom());
        link.add<Shape>(LINK_BOX, INK);
        addText(link, "caption", LINK_BOX, {.size = 28, .color = PAPER, .bold = true, .align = TextAlign::Center});
        link.setClickable();
        link.onClick(this, [this] { visit(linkAddress_); });
    }

    static TextField& addText(Container& parent, const char* name, const Rect& box, TextFormat format) {
        format.verticalAlign = VerticalAlign::Middle;
        auto& field = parent.add<TextField>("", format, box.width, box.height);
        field.setName(name);
        field.setWordWrap(true);
        field.setPosition(box.topLeft());
        return field;
    }

    void keepOnTop(Stage& stage) const {
        // The sheet is added again only when it is not already last, which spares the stage a
        // change in every frame.
        if (stage.numChildren() == 0 || stage.children().back() != sheet_)
            stage.addChild(sheet_);
    }

    void visit(const std::string& address) {
        const Url url = Url::parse(address);
        sheet_->child<TextField>("address").setText(url.host);
        // This page has no link, so the button stays hidden until the reply comes.
        show({{"Loading…"}});
        runtime().network().send(this, HttpRequest::get(address), [this, url](const LoadResult& result) {
            const Page page = result.ok() ? Page::read(result.body) : Page{{result.error}};
            // A target such as "/next" gets the scheme and host of the visited page in front.
            // Other targets stay as they are, and a missing one stays empty, which hides the
            // button.
            linkAddress_ = (page.linkTarget.starts_with('/') ? url.scheme + "://" + url.host : "") + page.linkTarget;
            show(page);
            result.ok() ? loaded.emit() : failed.emit(result.error);
        });
    }

    void show(const Page& page) {
        sheet_->child<TextField>("page").setText(substring(join(page.paragraphs, "\n\n"), 0, MAX_PAGE_CHARACTERS));
        sheet_->child<TextField>("link.caption").setText(page.linkText);
        sheet_->child("link").setVisible(!page.linkTarget.empty());
    }

    std::string linkAddress_;
    Ref<Container> sheet_ = make<Container>();
};

} // namespace

Ref<WebView> LocalWebViews::open(const std::string& address) {
    return make<LocalWebView>(address);
}

} // namespace solvenna
