/*
 * Turns a movie's unchanging art into live display objects and poses them for a frame.
 * Node::instantiate builds the object that suits the kind of art and gives it its first pose.
 * After that, Layer::existsOn tells whether the child belongs on a frame, and Layer::pose moves it
 * along its keys. What differs between instances, such as the key last rested on, is kept by the
 * caller and passed in.
 */
#include "platform/movie/Timeline.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/display/Shape.h"
#include "platform/movie/Clip.h"
#include "platform/tween/FilterMix.h"

#include <algorithm>

namespace solvenna::movie {

namespace {

Ref<DisplayObject> makeObject(const std::shared_ptr<const Timeline>& timeline) {
    return make<Clip>(timeline);
}

Ref<DisplayObject> makeObject(const SharedShapeData& shape) {
    return make<Shape>(shape);
}

Ref<DisplayObject> makeObject(const Ref<Image>& image) {
    return make<Bitmap>(image);
}

Ref<DisplayObject> makeObject(const std::shared_ptr<const TextArt>& art) {
    const auto field = art->box ? make<TextField>(art->text, art->format, art->box->x, art->box->y)
                                : make<TextField>(art->text, art->format);
    if (art->wrap)
        field->setWordWrap(true);
    if (art->autoSize)
        field->setAutoSize(*art->autoSize);
    if (art->shrink)
        field->setShrinkToFit(true);
    if (art->input)
        field->setEditable(true);
    field->setMaxChars(art->maxChars);
    return field;
}

// A state that has no art is handed to the button as null.
Ref<DisplayObject> makeObject(const std::shared_ptr<const ButtonArt>& art) {
    const auto look = [](const std::optional<Node>& node) { return node ? node->instantiate() : nullptr; };
    return make<Button>(look(art->up), look(art->over), look(art->down), look(art->hit));
}

void place(DisplayObject& object, const Placement& placement) {
    object.placeTransform(placement.position, placement.scaleX, placement.scaleY, placement.rotation);
}

void place(DisplayObject& object, const Pose& pose) {
    place(object, pose.placement);
    object.placeColorTransform(pose.color);
    object.placeVisible(pose.visible);
    // An object that still has filters is updated too, since a pose without filters must clear
    // those of the pose before.
    if (pose.filters || !object.filters().empty())
        object.placeFilters(pose.filters ? *pose.filters : FilterList{});
}

// Lists of unequal length count as different, so a true result lets between() pair the filters by
// index.
bool haveSameKinds(const FilterList& first, const FilterList& second) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const Filter& one, const Filter& other) { return one.index() == other.index(); });
}

// Starts from a copy of `from`, so what is not blended, such as visibility or filters of unlike
// kinds, holds until the next key. Moving x from 10 to 20 by 0.25 gives 12.5. An amount above 1
// carries the placement past its goal, while the colour stops there.
Pose between(const Pose& from, const Pose& to, double amount) {
    Pose pose = from;
    const auto move = [amount](double& value, double goal) { value += (goal - value) * amount; };
    move(pose.placement.position.x, to.placement.position.x);
    move(pose.placement.position.y, to.placement.position.y);
    move(pose.placement.scaleX, to.placement.scaleX);
    move(pose.placement.scaleY, to.placement.scaleY);
    move(pose.placement.rotation, to.placement.rotation);
    if (from.color != to.color)
        pose.color = ColorTransform::mix(from.color, to.color, std::clamp(amount, 0.0, 1.0));

    if (from.filters != to.filters && from.filters && to.filters && haveSameKinds(*from.filters, *to.filters)) {
        // Mixed in a copy, because the key's own list is shared and must not change.
        FilterList filters = *from.filters;
        for (std::size_t i = 0; i < filters.size(); ++i)
            filters[i] = mix(filters[i], (*to.filters)[i], amount);
        pose.filters = std::make_shared<const FilterList>(std::move(filters));
    }
    return pose;
}

} // namespace

Ref<DisplayObject> Node::instantiate() const {
    const auto object = std::visit([](const auto& kind) { return makeObject(kind); }, art);
    object->setName(name);
    if (blend != BlendMode::Normal)
        object->setBlendMode(blend);
    place(*object, pose);
    return object;
}

// Both ends count: a span from 3 to 5 covers frames 3, 4 and 5.
bool Layer::existsOn(int frame) const {
    for (const Span& span : spans)
        if (frame >= span.first && frame <= span.last)
            return true;
    return false;
}

void Layer::pose(DisplayObject& object, int frame, int& restingOn) const {
    if (keys.empty())
        return;
    // The search skips the first key, so `next - 1` is valid even for a frame before it. With keys
    // on 1, 10 and 20, frame 10 gives 20 as next and 10 as the current key.
    const auto next = std::upper_bound(keys.begin() + 1, keys.end(), frame,
                                       [](int wanted, const Key& key) { return wanted < key.frame; });
    const Key& key = *(next - 1);
    if (next != keys.end() && next->ease && frame > key.frame) {
        // Forgets the resting key, so that the key where the motion ends is placed exactly.
        // Between keys on 1 and 11, frame 6 gives the fraction 5 / 10 = 0.5.
        restingOn = NO_KEY;
        const double fraction = static_cast<double>(frame - key.frame) / (next->frame - key.frame);
        place(object, between(key.pose, next->pose, eased(*next->ease, fraction)));
    } else if (const int index = static_cast<int>(&key - keys.data()); std::exchange(restingOn, index) != index) {
        place(object, key.pose);
    }
}

// The default span covers frame 1, which is the whole timeline. Without keys, the child keeps the
// pose that instantiate() gave it.
std::shared_ptr<const Timeline> Timeline::still(const Node* node, std::string symbolName) {
    auto timeline = std::make_shared<Timeline>();
    timeline->symbolName = std::move(symbolName);
    if (node)
        timeline->layers.push_back({.node = *node, .spans = {Span{}}});
    return timeline;
}

} // namespace solvenna::movie
