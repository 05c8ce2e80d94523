// A small animation program: steps that follow each other, each of items that run together.
#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <vector>

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class IComplexAniItem : public Object {
public:
    virtual void setVisible(bool /*visible*/) {}
    /// When the item ends its step: by how many steps the program moves on.
    virtual std::optional<int> Update() { return std::nullopt; }
    virtual void Remove() {}
};

/// Plays a clip once, at a rate of its own.
class CComplexAniItemAni final : public IComplexAniItem {
public:
    CComplexAniItemAni(Clip& clip, double fps);

    void setVisible(bool visible) override;
    std::optional<int> Update() override;
    void Remove() override;

private:
    Ref<Clip> clip_;
    /// In seconds.
    double duration_;
    double elapsed_ = 0;
};

/// Shows a clip as it stands, for good.
class CComplexAniItemStop final : public IComplexAniItem {
public:
    explicit CComplexAniItemStop(Clip& clip);

    void setVisible(bool visible) override;

private:
    Ref<Clip> clip_;
};

/// Jumps at once, by one of the offsets.
class CComplexAniItemGotoRand final : public IComplexAniItem {
public:
    explicit CComplexAniItemGotoRand(std::vector<int> offsets) : offsets_(std::move(offsets)) {}

    std::optional<int> Update() override;

private:
    std::vector<int> offsets_;
};

class CComplexAni {
public:
    using Step = std::vector<Ref<IComplexAniItem>>;

    void Push(Step items) { steps_.push_back(std::move(items)); }

    bool Visible() const { return visible_; }
    /// Showing starts from the first step.
    void setVisible(bool visible);
    void Update();
    void Remove();

private:
    void showStep(bool visible);
    std::optional<int> updateStep();

    std::vector<Step> steps_;
    int current_ = 0;
    bool visible_ = false;
};

} // namespace solvenna::engine
