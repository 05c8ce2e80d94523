// A movie as it is kept after reading: art that never changes, shared by all its instances. Private to this folder.
#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/Image.h"
#include "platform/display/ShapeData.h"
#include "platform/movie/Frame.h"
#include "platform/text/TextField.h"
#include "platform/tween/Ease.h"

#include <map>
#include <variant>

namespace solvenna::movie {

struct ButtonArt;
struct Timeline;

struct Placement {
    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;

    bool operator==(const Placement&) const = default;
};

/// Everything that keyframes can change.
struct Pose {
    Placement placement;
    ColorTransform color;
    bool visible = true;
    /// Null when there are none.
    std::shared_ptr<const FilterList> filters;

    bool operator==(const Pose&) const = default;
};

struct TextArt {
    std::string text;
    TextFormat format;
    std::optional<Point> box;
    std::optional<AutoSize> autoSize;
    bool wrap = false;
    bool shrink = false;
    bool input = false;
    int maxChars = 0;
};

struct Node {
    std::variant<std::shared_ptr<const Timeline>, SharedShapeData, std::shared_ptr<const TextArt>, Ref<Image>,
                 std::shared_ptr<const ButtonArt>>
        art;
    std::string name;
    Pose pose;
    BlendMode blend = BlendMode::Normal;
    /// How deep an instance nests, and how many objects it is at most.
    int depth = 1;
    int objectCount = 1;

    Ref<DisplayObject> instantiate() const;
};

struct ButtonArt {
    std::optional<Node> up;
    std::optional<Node> over;
    std::optional<Node> down;
    std::optional<Node> hit;
};

struct Key {
    int frame = 1;
    Pose pose;
    /// Of the way here from the key before. Without it the pose changes on this key.
    std::optional<Ease> ease;
};

struct Span {
    int first = 1;
    int last = 1;
};

/// One child of a clip through time.
struct Layer {
    static constexpr int NO_KEY = -1;

    Node node;
    std::vector<Span> spans;
    /// In rising order; empty for a child that never changes.
    std::vector<Key> keys;
    /// The layer that masks this one, and the one that this one masks.
    std::optional<std::size_t> mask;
    std::optional<std::size_t> masked;
    bool masksClip = false;

    bool existsOn(int frame) const;
    /// Poses the object for a frame. `restingOn` remembers the key that it rests on, which spares the work next time.
    void pose(DisplayObject& object, int frame, int& restingOn) const;
};

struct FrameAction {
    int frame = 1;
    bool stops = false;
    /// 0 for none.
    int jumpTo = 0;
    std::string event;
    Ref<Sound> sound;
    std::optional<bool> input;
};

struct Timeline {
    std::string symbolName;
    int frameCount = 1;
    std::vector<Layer> layers;
    /// The layers that move, enter or leave. The others need no look after the first frame.
    std::vector<std::size_t> changingLayers;
    /// Both in the order of their frames.
    std::vector<FrameLabel> labels;
    std::vector<FrameAction> actions;
    bool stopsOnEveryFrame = false;

    /// One frame that shows the node, or nothing.
    static std::shared_ptr<const Timeline> still(const Node* node = nullptr, std::string symbolName = {});
};

struct Library {
    std::string name;
    Point size{1280, 720};
    std::optional<Node> root;
    std::map<std::string, Node, std::less<>> exports;
    std::map<std::string, Ref<Sound>, std::less<>> sounds;
};

} // namespace solvenna::movie
