// Draws profile pictures: a flat portrait on a 100 by 100 grid, with colours and features picked by the person's id.
#include "devserver/Dice.h"
#include "devserver/People.h"

#include <cairo.h>

#include <array>
#include <memory>
#include <numbers>

namespace solvenna::devserver {
namespace {

using Colour = std::uint32_t;

// Every coordinate below is in these units, with y growing downwards; drawPortrait scales the grid
// to the requested pixel size.
constexpr double GRID_SIZE = 100;
constexpr double FULL_TURN = 2 * std::numbers::pi;

constexpr std::array<Colour, 8> BACKGROUNDS{0x4fc3f7, 0xffb74d, 0xba8cf0, 0x5fd3a6,
                                            0xf78fb3, 0xffd95a, 0x7d9bff, 0x4dd0e1};
constexpr std::array<Colour, 5> SKINS{0xffdfc4, 0xf6c9a0, 0xe3ab7c, 0xc48657, 0x96603c};
constexpr std::array<Colour, 6> HAIRS{0x1e2230, 0x2a1d1a, 0x4a2f1f, 0x7a4a26, 0xb5541f, 0xd9a441};
constexpr std::array<Colour, 6> SHIRTS{0x283593, 0xc62828, 0x00695c, 0x6a1b9a, 0x37474f, 0xf5f5f5};
constexpr Colour INK = 0x2b1d1a;
constexpr Colour WHITE = 0xffffff;
constexpr Colour BLUSH = 0xf0625d;
constexpr Colour GOLD = 0xffd23f;

// looksOf fills this by position, so the order of the members has to match its return statement.
struct Looks {
    Colour background, skin, hair, shirt;
    bool longHair, glasses;
    int style;
};

// The bytes of the id are hashed in base 31, wrapping at 64 bits, so the same id gives the same
// looks. For "ab" the seed is 97 * 31 + 98 = 3105; 3105 % 8 = 1 picks the second background, and
// the even last byte, 98, gives long hair. An empty id has seed 0 and short hair.
Looks looksOf(std::string_view id) {
    std::uint64_t seed = 0;
    for (const char letter : id)
        seed = seed * 31 + static_cast<unsigned char>(letter);
    Dice dice(seed);
    // Skins run from light to dark and hair the other way; darker skins keep to the darker hair.
    const std::size_t skin = dice.next() % SKINS.size();
    // A braced list is evaluated from left to right, so the dice are thrown in a fixed order:
    // hair, shirt, glasses, style, after the skin above. Moving or adding a throw changes the
    // portraits of existing ids. Skin 0 may have all six hairs, skin 4 only the first 6 - 4 = 2;
    // the divisor stays above zero only while there are no more skins than hairs.
    return {BACKGROUNDS[seed % BACKGROUNDS.size()],
            SKINS[skin],
            HAIRS[dice.next() % (HAIRS.size() - skin)],
            dice.pick(SHIRTS),
            !id.empty() && id.back() % 2 == 0,
            dice.below(4) == 0,
            dice.below(3)};
}

// Works from back to front, each part covering what lies under it. The cairo context is borrowed
// and has to outlive the painter, while the looks are copied, so a temporary will do.
class Painter {
public:
    Painter(cairo_t* cairo, const Looks& looks) : cairo_(cairo), looks_(looks) {}

    void paint() {
        cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
        // The order is what hides the seams: the head covers the top of the neck and the middle of
        // the back hair, and the fringe covers the forehead.
        background();
        hairBehind();
        body();
        head();
        face();
        hairInFront();
        if (looks_.glasses)
            glasses();
    }

private:
    // Brightness below 1 gives a darker shade of the same colour, which is how shadows are made
    // without further palettes. With 0.82 the red of 0x4fc3f7 becomes 79 / 255 * 0.82, about 0.25.
    void use(Colour colour, double brightness = 1, double alpha = 1) {
        const auto channel = [&](int shift) { return ((colour >> shift) & 0xff) / 255.0 * brightness; };
        cairo_set_source_rgba(cairo_, channel(16), channel(8), channel(0), alpha);
    }

    // Draws a unit circle through a stretched matrix. Restoring the matrix before the fill leaves
    // the ellipse intact, because cairo keeps the path outside the saved state. Both radii must be
    // non-zero, or the matrix cannot be inverted and the context goes into an error state.
    void ellipse(double x, double y, double radiusX, double radiusY) {
        cairo_save(cairo_);
        cairo_translate(cairo_, x, y);
        cairo_scale(cairo_, radiusX, radiusY);
        cairo_arc(cairo_, 0, 0, 1, 0, FULL_TURN);
        cairo_restore(cairo_);
        cairo_fill(cairo_);
    }

    /// One ellipse on each side of the face.
    void pair(double offset, double y, double radiusX, double radiusY) {
        ellipse(50 - offset, y, radiusX, radiusY);
        ellipse(50 + offset, y, radiusX, radiusY);
    }

    // Each segment holds two control points and then an end point, from which the next segment
    // starts. Nothing is drawn yet, so several calls can gather in one path before a single
    // stroke.
    void curves(double x, double y, std::initializer_list<std::array<double, 6>> segments) {
        cairo_move_to(cairo_, x, y);
        for (const auto& s : segments)
            cairo_curve_to(cairo_, s[0], s[1], s[2], s[3], s[4], s[5]);
    }

    void shape(double x, double y, std::initializer_list<std::array<double, 6>> segments) {
        curves(x, y, segments);
        // Filling closes an open outline with a straight line, so a shape need not return to its
        // start; it also clears the path for the next one.
        cairo_fill(cairo_);
    }

    void stroke(double width) {
        cairo_set_line_width(cairo_, width);
        cairo_stroke(cairo_);
    }

    void background() {
        use(looks_.background, 0.82);
        cairo_paint(cairo_);
        use(looks_.background);
        // The disc runs past the edges of the picture but not into its corners, which are about 69
        // units away, so the darker paint shows there as a vignette.
        ellipse(50, 48, 54, 54);
        use(WHITE, 1, 0.22);
        ellipse(50, 46, 40, 40);
    }

    void hairBehind() {
        if (!looks_.longHair)
            return;
        use(looks_.hair, 0.85);
        // A bun above the head, then a cap that shows as a rim around it.
        if (looks_.style == 0) {
            ellipse(50, 13, 11, 9);
            ellipse(50, 40, 23.5, 24);
            return;
        }
        // The lower of the two ends hangs to 90, behind the shirt and neck, which are painted
        // later.
        const double ends = looks_.style == 1 ? 70 : 90;
        shape(24, 42,
              {{24, 6, 76, 6, 76, 42},
               {77, 55, 82, ends, 68, ends},
               {60, ends, 40, ends, 32, ends},
               {18, ends, 23, 55, 24, 42}});
    }

    void body() {
        use(looks_.shirt);
        // The shirt ends at 101, just outside the grid, so that no smoothed edge shows at the
        // bottom.
        shape(12, 101, {{12, 84, 26, 78, 42, 76}, {46, 76, 54, 76, 58, 76}, {74, 78, 88, 84, 88, 101}});
        use(looks_.skin, 0.88);
        shape(42, 60, {{42, 68, 42, 74, 40, 77}, {43, 88, 57, 88, 60, 77}, {58, 74, 58, 68, 58, 60}});
    }

    void head() {
        use(looks_.skin, 0.94);
        // The ears are centred on the sides of the head, at 30 and 70, so the head drawn next
        // hides their inner halves.
        pair(20, 48, 4, 5.5);
        use(looks_.skin);
        ellipse(50, 46, 20, 24);
        if (looks_.longHair) {
            use(GOLD);
            pair(21, 55, 1.8, 1.8);
        } else if (looks_.style == 0) {
            // A beard, drawn before the face so that the mouth lies on top of it.
            use(looks_.hair);
            shape(30, 47, {{29, 80, 71, 80, 70, 47}, {67, 58, 60, 54, 50, 54.5}, {40, 54, 33, 58, 30, 47}});
        }
    }

    void face() {
        use(BLUSH, 1, 0.2);
        pair(12.5, 53, 4, 2.6);
        use(INK);
        pair(8, 45, 2.2, 2.7);
        use(WHITE);
        // Both glints sit 0.7 to the right of their pupils, as from one light; pair would mirror
        // them.
        ellipse(42.7, 44, 0.8, 0.8);
        ellipse(58.7, 44, 0.8, 0.8);
        use(looks_.hair, 0.8);
        curves(38, 39.5, {{40, 37.5, 43, 37.5, 45.5, 38.7}});
        curves(62, 39.5, {{60, 37.5, 57, 37.5, 54.5, 38.7}});
        stroke(1.5);
        use(looks_.skin, 0.78);
        curves(47.8, 52, {{49, 53.6, 51, 53.6, 52.2, 52}});
        stroke(1.3);
        use(BLUSH, 0.7);
        shape(42.5, 57, {{44, 66.5, 56, 66.5, 57.5, 57}, {53, 58, 47, 58, 42.5, 57}});
        use(WHITE);
        shape(44, 58, {{46, 62, 54, 62, 56, 58}, {52, 58.7, 48, 58.7, 44, 58}});
    }

    void hairInFront() {
        use(looks_.hair);
        if (looks_.longHair) {
            shape(28, 48, {{22, 8, 78, 8, 72, 48}, {68, 40, 61, 35, 57, 27}, {50, 35, 34, 34, 28, 48}});
        } else if (looks_.style == 1) {
            shape(29.5, 44,
                  {{23, 24, 34, 14, 46, 15},
                   {54, 10, 66, 12, 69, 20},
                   {75, 25, 73, 36, 70.5, 44},
                   {68, 39, 67, 34, 65, 29},
                   {54, 35, 42, 33, 35, 30},
                   {33, 35, 32, 40, 29.5, 44}});
        } else {
            shape(29.5, 45,
                  {{22, 8, 78, 8, 70.5, 45},
                   {68, 40, 68, 33, 63, 30},
                   {55, 32, 45, 32, 37, 30},
                   {32, 33, 32, 40, 29.5, 45}});
        }
    }

    void glasses() {
        use(INK);
        // Without a new sub-path, cairo would join the end of the first lens to the start of the
        // second with a line.
        for (const double x : {41.5, 58.5}) {
            cairo_new_sub_path(cairo_);
            cairo_arc(cairo_, x, 45.5, 6.3, 0, FULL_TURN);
        }
        curves(47.8, 45, {{49, 44, 51, 44, 52.2, 45}});
        stroke(1.4);
    }

    cairo_t* cairo_;
    Looks looks_;
};

// Cairo hands over the encoded picture in pieces, so each call adds to the string that
// drawPortrait passes as the closure.
cairo_status_t append(void* png, const unsigned char* bytes, unsigned int count) {
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string drawPortrait(std::string_view id, int size) {
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
    // A size of 200 doubles every coordinate and line width, so the drawing code never sees
    // pixels.
    cairo_scale(cairo.get(), size / GRID_SIZE, size / GRID_SIZE);
    Painter(cairo.get(), looksOf(id)).paint();

    std::string png;
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

} // namespace solvenna::devserver
