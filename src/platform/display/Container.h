// A display object that owns an ordered list of children, drawn from the first to the last.
#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace solvenna {

class Container : public DisplayObject {
public:
    static constexpr std::string_view KIND = "container";

    Container();
    ~Container() override;

    // Adding. An object that has a parent is moved. Each call returns the child as its own type.

    template <std::derived_from<DisplayObject> T>
    T& addChild(T& child) {
        insert(child, std::nullopt);
        return child;
    }
    template <class T>
    T& addChild(const Ref<T>& child) {
        return addChild(*child);
    }
    /// Throws unless the index is 0 to `numChildren()`.
    template <std::derived_from<DisplayObject> T>
    T& addChildAt(T& child, int index) {
        insert(child, index);
        return child;
    }
    template <class T>
    T& addChildAt(const Ref<T>& child, int index) {
        return addChildAt(*child, index);
    }
    /// Makes a child and adds it: `auto& layer = add<Container>();`
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    // Removing and ordering. These throw for an object that is not a child; `removeFromParent` never does.

    void removeChild(DisplayObject& child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeAllChildren();
    void setChildIndex(DisplayObject& child, int index);
    void bringToFront(DisplayObject& child) { setChildIndex(child, numChildren() - 1); }

    // Finding. A path is names joined by dots: "panel.txtWin". Of equal names the lowest child is found.

    /// Throws an Error that names the path when there is no such T.
    template <class T = DisplayObject>
    [[nodiscard]] T& child(std::string_view path) const {
        T* found = find<T>(path);
        if (found == nullptr) {
            failLookup(path, T::KIND);
        }
        return *found;
    }
    /// Null when there is no such T.
    template <class T = DisplayObject>
    [[nodiscard]] T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPath(path));
    }
    [[nodiscard]] bool has(std::string_view path) const { return findPath(path) != nullptr; }

    template <class T = DisplayObject>
    [[nodiscard]] T& childAt(int index) const {
        T* found = dynamic_cast<T*>(&requireChildAt(index));
        if (found == nullptr) {
            failLookup(index, T::KIND);
        }
        return *found;
    }
    /// The children named prefix + first, prefix + (first + 1) and so on, up to the first that is missing.
    template <class T = DisplayObject>
    [[nodiscard]] std::vector<T*> numbered(std::string_view prefix, int first = 1) const {
        std::vector<T*> found;
        while (T* next = find<T>(std::string(prefix) + std::to_string(first++))) {
            found.push_back(next);
        }
        return found;
    }
    /// Every T below this container, depth first; with a name, only those that have it.
    template <class T = DisplayObject>
    [[nodiscard]] std::vector<T*> descendants(std::string_view name = {}) const {
        std::vector<T*> found;
        for (DisplayObject* object : collect(name)) {
            if (T* match = dynamic_cast<T*>(object)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The first of `descendants`, or null.
    template <class T = DisplayObject>
    [[nodiscard]] T* findDescendant(std::string_view name = {}) const {
        const auto found = descendants<T>(name);
        return found.empty() ? nullptr : found.front();
    }

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    /// Copy the list before a walk that adds or removes children.
    [[nodiscard]] const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    /// -1 when it is not a child.
    [[nodiscard]] int indexOf(const DisplayObject& child) const;
    /// True for the container itself and for descendants at any depth.
    [[nodiscard]] bool contains(const DisplayObject& object) const { return object.isWithin(*this); }

protected:
    /// A plain container, with no listeners and no mask, lets go of its children.
    [[nodiscard]] bool becomeInertLeaf() override;
    /// Lets go of the children as the destructor does, without a message: only for freeing.
    void letGoOfChildren();

    /// Called after code has added, removed or reordered a child. Adding a child elsewhere removes it here.
    virtual void childAdded(DisplayObject& /*child*/) {}
    virtual void childRemoved(DisplayObject& /*child*/) {}
    virtual void childMoved(DisplayObject& /*child*/) {}

    /// A timeline's own changes: they send the usual events but call none of the three hooks. The index is clamped, and
    /// an object that is no longer a child is left alone.
    void placeChild(DisplayObject& child, int index);
    void unplaceChild(DisplayObject& child);

    [[nodiscard]] Rect contentBounds(const Matrix& matrix, Extent extent) const override;
    [[nodiscard]] bool hasArtAt(Point local) const override;
    [[nodiscard]] render::SharedDrawing describeContent() const override;
    [[nodiscard]] DisplayObject* pointerTargetAt(Point local) override;

private:
    enum class By : std::uint8_t { Code, Timeline };

    void insert(DisplayObject& child, std::optional<int> index);
    void attach(DisplayObject& child, int index, By by);
    void detach(DisplayObject& child, By by);
    static void announce(DisplayObject& object, EventKind kind);
    void requireChild(const DisplayObject& child) const;
    void requireIndex(int index, int last) const;
    [[nodiscard]] DisplayObject& requireChildAt(int index) const;
    [[nodiscard]] DisplayObject* findName(std::string_view name) const;
    [[nodiscard]] DisplayObject* findPath(std::string_view path) const;
    [[nodiscard]] std::vector<DisplayObject*> collect(std::string_view name) const;
    [[noreturn]] void failLookup(std::string_view path, std::string_view kind) const;
    [[noreturn]] void failLookup(int index, std::string_view kind) const;

    std::vector<Ref<DisplayObject>> children_;
};

} // namespace solvenna
