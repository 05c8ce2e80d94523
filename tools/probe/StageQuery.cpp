/*
 * Turns dotted names into objects on the stage, and the stage into text. `partsOf` defines what
 * counts as inside an object, and both the name search and the tree description descend through
 * it, so they agree on what is visible. `find` narrows a set of objects one name part at a time;
 * `findTappable` then asks the stage which of the matches a press can reach, and `explainMiss`
 * repeats the searches to say why there was none.
 */
#include "probe/StageQuery.h"

#include "platform/core/Strings.h"
#include "platform/display/Button.h"
#include "platform/display/Snapshot.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"
#include "probe/RequestPattern.h"

#include <set>
#include <typeindex>
#include <unordered_map>

namespace solvenna::sim {

namespace {

constexpr std::string_view TEXT_PREFIX = "text=";

enum class Hidden { Skip, Include };
using Objects = std::vector<DisplayObject*>;

/// Without its namespaces; empty for the platform's own kinds, which say nothing about what an object is.
const std::string& className(const DisplayObject& object) {
    // Keyed by the dynamic type, so the name is worked out once for a class. The returned
    // reference outlives later insertions, because an unordered map does not move its elements.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [known, isNew] = names.try_emplace(typeid(object));
    if (isNew) {
        static const std::set<std::string> PLAIN{"Bitmap", "Button",   "Clip",     "Container",
                                                 "Shape",  "Snapshot", "TextField"};
        // Template arguments go first, or a "::" inside them would be taken for the last one:
        // "ui::List<ui::Item>" gives "List".
        const std::string name = split(split(typeName(typeid(object)), "<").front(), "::").back();
        known->second = PLAIN.contains(name) ? "" : name;
    }
    return known->second;
}

std::string_view symbolName(const DisplayObject& object) {
    const auto* clip = object.as<Clip>();
    const std::string_view name = clip ? clip->symbolName() : std::string_view{};
    // Without a dot `rfind` gives npos, and adding 1 wraps that to 0, which keeps the whole name.
    // "lobby.Gift" gives "Gift".
    return name.substr(name.rfind('.') + 1);
}

bool isDrawn(const DisplayObject& object) {
    return object.visible() && object.alpha() > 0 && !object.isMask();
}

bool isOnScreen(const DisplayObject& object, const Stage& stage) {
    if (!object.stage())
        return true; // a part of a button's look
    const Rect bounds = object.stageBounds();
    // Empty bounds cannot intersect anything, so such an object counts as on screen and what lies
    // inside it can still be found.
    return bounds.isEmpty() || bounds.intersects(stage.area());
}

/// The children, what a snapshot stands in for, or the look that a button shows.
Objects partsOf(DisplayObject& object, Hidden hidden = Hidden::Skip) {
    Objects parts;
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children())
            if (hidden == Hidden::Include || isDrawn(*child))
                parts.push_back(child.get());
    } else if (const auto* snapshot = object.as<Snapshot>()) {
        parts.push_back(&snapshot->source());
    } else if (const auto* button = object.as<Button>()) {
        parts.push_back(&button->look(button->state()));
    }
    return parts;
}

template <class Visit>
void visitBelow(DisplayObject& object, Hidden hidden, const Visit& visit) {
    for (DisplayObject* part : partsOf(object, hidden)) {
        visit(*part);
        visitBelow(*part, hidden, visit);
    }
}

bool answersTo(const DisplayObject& object, std::string_view part) {
    if (part.starts_with(TEXT_PREFIX)) {
        const auto* field = object.as<TextField>();
        return field && fits(trim(field->text()), part.substr(TEXT_PREFIX.size()));
    }
    // Most objects may lack one of these names, and an empty part would equal each missing one, so
    // it matches nothing.
    return !part.empty() && (object.name() == part || className(object) == part || symbolName(object) == part);
}

Objects findBelow(const Objects& roots, std::string_view part, Hidden hidden) {
    Objects found;
    for (DisplayObject* root : roots)
        visitBelow(*root, hidden, [&](DisplayObject& object) {
            // Roots can lie inside one another, so the same object may be reached twice. Without
            // this test it would shift the numbers that "[N]" counts by.
            if (answersTo(object, part) && std::ranges::find(found, &object) == found.end())
                found.push_back(&object);
        });
    return found;
}

// Starts from the stage and replaces the set with the matches below it for each part of the name.
// "panel.Tile[2]" first gives the panels, then the second on-screen Tile inside them. An empty
// name gives the stage itself.
Objects find(Stage& stage, std::string_view name, Hidden hidden) {
    Objects found{&stage};
    while (!name.empty()) {
        const bool isText = name.starts_with(TEXT_PREFIX);
        // A text runs to the end of the name, dots included, so "text=1.5" stays in one piece and
        // has to come last.
        const std::string_view part = isText ? name : name.substr(0, name.find('.'));
        // The extra 1 drops the dot; the last part has none, hence the limit.
        name.remove_prefix(std::min(part.size() + 1, name.size()));

        const std::size_t bracket = part.ends_with(']') ? part.rfind('[') : std::string_view::npos;
        found = findBelow(found, part.substr(0, bracket), hidden);
        // The search among hidden objects drops the index without applying it and keeps what is
        // off the screen.
        if (hidden == Hidden::Include)
            continue;
        // Goes before the index is applied, so "[2]" counts on-screen matches. An off-screen match
        // also drops out as a root for the next part.
        std::erase_if(found, [&](const DisplayObject* object) { return !isOnScreen(*object, stage); });
        if (bracket != std::string_view::npos) {
            const int index = toInt(parseInt(part.substr(bracket + 1))) - 1;
            found = hasIndex(found, index) ? Objects{found[static_cast<std::size_t>(index)]} : Objects{};
        }
    }
    return found;
}

/// A caption takes no press of its own, so naming a text means the control that carries it.
std::optional<Point> pointOnCaption(Stage& stage, const DisplayObject& caption) {
    const Point center = caption.stageBounds().center();
    DisplayObject& target = stage.targetAt(center);
    // A press that lands on the bare stage does not count, although the caption is within the
    // stage too.
    return &target != &stage && caption.isWithin(target) ? std::optional(center) : std::nullopt;
}

std::string describeObject(const DisplayObject& object) {
    std::string line = object.name();
    if (const std::string_view kind = className(object).empty() ? symbolName(object) : className(object);
        !kind.empty() && kind != line)
        line += concat(" (", kind, ")");
    if (const auto* field = object.as<TextField>(); field && !(line.empty() && field->text().empty()))
        line += concat(" \"", replaceAll(field->text(), "\n", "\\n"), '"');
    if (const auto* clip = object.as<Clip>(); clip && !line.empty() && !clip->currentLabel().empty())
        line += " at " + clip->currentLabel();
    // An object without a name starts with the blank before its kind or text, which has to go.
    return trim(line);
}

void describeBelow(DisplayObject& object, const Stage& stage, const std::string& indent, std::string& text) {
    for (DisplayObject* part : partsOf(object)) {
        const std::string line = describeObject(*part);
        if (line.empty()) {
            // An object with nothing to say gets no line, and its parts move up to its own indent.
            // A described object that is off the screen, in contrast, is left out with all its
            // parts.
            describeBelow(*part, stage, indent, text);
        } else if (isOnScreen(*part, stage)) {
            text += indent + line + "\n";
            describeBelow(*part, stage, indent + "  ", text);
        }
    }
}

} // namespace

std::vector<DisplayObject*> findVisible(Stage& stage, std::string_view name) {
    return find(stage, name, Hidden::Skip);
}

std::vector<std::string> textsOf(DisplayObject& object) {
    std::vector<std::string> texts;
    const auto collect = [&](const DisplayObject& each) {
        if (const auto* field = each.as<TextField>())
            texts.push_back(trim(field->text()));
    };
    collect(object);
    visitBelow(object, Hidden::Skip, collect);
    return texts;
}

std::optional<Point> findTappable(Stage& stage, std::string_view name) {
    // A transparent area is not seen but does take presses, so the hit test alone judges those.
    Objects found = findVisible(stage, name);
    // A name with an index is not tried again, because the hidden search would ignore the index
    // and could press another match.
    if (found.empty() && !contains(name, "["))
        found = find(stage, name, Hidden::Include);
    // Matches run from bottom to top, so going backwards tries the topmost first.
    for (auto next = found.rbegin(); next != found.rend(); ++next) {
        const DisplayObject& object = **next;
        if (!object.isShown())
            continue;
        if (const auto point = stage.reachablePoint(object))
            return point;
        if (const auto point = object.as<TextField>() ? pointOnCaption(stage, object) : std::nullopt)
            return point;
    }
    return std::nullopt;
}

std::string explainMiss(Stage& stage, std::string_view name) {
    const Objects visible = findVisible(stage, name);
    if (visible.empty())
        return concat(name, find(stage, name, Hidden::Include).empty() ? " is not on the stage" : " is hidden");
    const DisplayObject& target = stage.targetAt(visible.back()->stageBounds().center());
    // The press at the center lands on the object itself or on something that holds it, so nothing
    // covers it there.
    if (visible.back()->isWithin(target))
        return concat(name, " takes no input");
    return concat(name, " is covered by ", target.path(), " or takes no input");
}

std::string describeTree(Stage& stage) {
    std::string text;
    describeBelow(stage, stage, "  ", text);
    return text;
}

} // namespace solvenna::sim
