#include "entityengine/modules/Config.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

namespace solvenna::entityengine {

namespace {

constexpr std::pair<std::string_view, StageQuality> QUALITIES[] = {
    {"low", StageQuality::Low},
    {"medium", StageQuality::Medium},
    {"high", StageQuality::High},
    {"best", StageQuality::Best},
};

} // namespace

// The items "scale", "align" and "showDefaultContextMenu" need nothing done: our stage never scales its content, starts
// at the top left and has no menu.
void Config::init() {
    xml_ = Xml::parse(configData_);
    const Value items = itemsOf(xml_);

    if (items.has("frameRate"))
        runtime().loop().setFrameRate(items["frameRate"].number());
    for (const auto& [name, quality] : QUALITIES)
        if (equalsIgnoringCase(items["quality"].text(), name))
            runtime().stage().setQuality(quality);
}

Value Config::itemsOf(const Xml& document) {
    Value items = Value::object();
    for (const Xml& item : document.children("item"))
        items.set(item.attribute("name").text(), item.attribute("value").text());
    return items;
}

} // namespace solvenna::entityengine
