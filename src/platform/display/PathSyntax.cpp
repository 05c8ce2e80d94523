// Reads SVG path syntax.
#include "platform/core/Error.h"
#include "platform/display/Path.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace solvenna {

namespace {

constexpr double LARGEST_NUMBER = 1e7;

// Reads the text in one pass: each command takes its numbers from offset_ as they are needed and
// adds straight to path_. Coordinates are made absolute as they are read, so control_ and the path
// never hold relative ones.
class PathReader {
public:
    explicit PathReader(std::string_view text) : text_(text) {}

    Path read() {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(text_[offset_])))
                command = text_[offset_++];
            else if (command == 0 || previous_ == 'Z')
                fail("expected a command");
            else if (previous_ == 'M')
                command = command == 'm' ? 'l' : 'L';
            run(command);
        }
        return std::move(path_);
    }

private:
    void run(char command) {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const Point current = path_.currentPoint();
        // Set once for each command, so all the points of a relative curve count from where it
        // began, not from one another.
        origin_ = kind == command ? Point{} : current;
        if (path_.isEmpty() && kind != 'M')
            fail("a path must begin with a move");

        switch (kind) {
        case 'M': path_.moveTo(point()); break;
        case 'L': path_.lineTo(point()); break;
        case 'H': path_.lineTo({origin_.x + number(), current.y}); break;
        case 'V': path_.lineTo({current.x, origin_.y + number()}); break;
        case 'C': cubic(point()); break;
        case 'S': cubic(mirroredControl("CS")); break;
        case 'Q': quad(point()); break;
        case 'T': quad(mirroredControl("QT")); break;
        case 'A': arc(); break;
        case 'Z': path_.close(); break;
        default: fail(fmt::format("unknown command '{}'", command));
        }
        // Set last, since mirroredControl needs the command before this one.
        previous_ = kind;
    }

    void cubic(Point first) {
        control_ = point();
        path_.cubicTo(first, control_, point());
    }

    void quad(Point control) {
        // Kept even when it was itself mirrored, so that a run of T commands goes on mirroring.
        control_ = control;
        path_.quadTo(control, point());
    }

    void arc() {
        const double radiusX = number();
        const double radiusY = number();
        const double rotation = number();
        const bool largeArc = flag();
        const bool clockwise = flag();
        path_.arcTo(radiusX, radiusY, rotation, largeArc, clockwise, point());
    }

    Point mirroredControl(std::string_view after) const {
        const Point current = path_.currentPoint();
        // With the current point at 10,10 and the last control at 8,6, this gives 12,14.
        return after.find(previous_) == std::string_view::npos ? current : current * 2 - control_;
    }

    Point point() {
        const double x = number();
        return origin_ + Point{x, number()};
    }

    double number() {
        // from_chars takes a minus sign but no plus.
        if (skipSeparators() && text_[offset_] == '+')
            ++offset_;
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data() + offset_, text_.data() + text_.size(), value);
        // Written as a negation so that "nan", which from_chars accepts, fails too.
        if (error != std::errc{} || !(std::abs(value) <= LARGEST_NUMBER))
            fail("expected a number");
        offset_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }

    bool flag() {
        if (!skipSeparators() || (text_[offset_] != '0' && text_[offset_] != '1'))
            fail("expected 0 or 1");
        // Takes one character only, so flags may run together: "0110" gives 0, 1 and then the
        // number 10.
        return text_[offset_++] == '1';
    }

    /// False at the end of the text.
    bool skipSeparators() {
        offset_ = std::min(text_.find_first_not_of(" ,\t\r\n", offset_), text_.size());
        return offset_ < text_.size();
    }

    [[noreturn]] void fail(std::string_view fault) const {
        throw Error(fmt::format("{} at offset {} of the path", fault, offset_));
    }

    std::string_view text_;
    std::size_t offset_ = 0;
    Path path_;
    Point origin_;
    Point control_;
    char previous_ = 0;
};

} // namespace

// Empty text gives an empty path; a fault throws, so no half-read path is returned.
Path Path::parse(std::string_view svg) {
    return PathReader(svg).read();
}

} // namespace solvenna
