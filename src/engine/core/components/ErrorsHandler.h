// The texts with which features report a missing part of their art.
#pragma once

namespace solvenna::engine {

// Each text is a pure virtual method, so a set of texts that leaves one out cannot be
// instantiated.
class IErrors {
public:
    virtual ~IErrors() = default;

    virtual const char* wildReelAnimationsGroupMissing() const = 0;
    virtual const char* wildReelMissing() const = 0;
    virtual const char* clockFeatureComponentIsMissing() const = 0;
    virtual const char* freeRotationCollectMoveAnimationMissing() const = 0;
};

class ErrorsEN final : public IErrors {
public:
    // The texts are string literals, so the returned pointers stay valid for the whole run and the
    // caller must not free them.
    const char* wildReelAnimationsGroupMissing() const override { return "Wild Reel animation is missing"; }
    const char* wildReelMissing() const override { return "Wild Reel is missing in Array"; }
    const char* clockFeatureComponentIsMissing() const override { return "Clock Feature Component is Missing"; }
    const char* freeRotationCollectMoveAnimationMissing() const override {
        return "FreeRotation Collect Move Animation is Missing";
    }
};

class ErrorsHandler {
public:
    static const IErrors& error() {
        // Built at the first call and kept until the program ends, so callers may hold on to the
        // reference.
        static const ErrorsEN ENGLISH;
        return ENGLISH;
    }
};

} // namespace solvenna::engine
