// Names a frame of a clip: by its number, counted from 1, or by a label. The text "7" is a label.
#pragma once

#include <string>
#include <string_view>

namespace solvenna {

class Frame {
public:
    Frame(int number) : number_(number) {}
    Frame(std::string label) : label_(std::move(label)), isLabel_(true) {}
    Frame(std::string_view label) : Frame(std::string(label)) {}
    Frame(const char* label) : Frame(std::string(label)) {}

    bool isLabel() const { return isLabel_; }
    int number() const { return number_; }
    const std::string& label() const { return label_; }

private:
    std::string label_;
    int number_ = 0;
    bool isLabel_ = false;
};

struct FrameLabel {
    std::string name;
    int frame = 1;

    bool operator==(const FrameLabel&) const = default;
};

} // namespace solvenna
