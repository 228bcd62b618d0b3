/*
 * Writes a glyph's outline as PDF path operators. AppendGlyphOutline sets a matrix from face units
 * to page points, then has HarfBuzz walk the outline and call the functions of PathFuncs, each of
 * which appends one step to the content. The content string travels as the draw data of each call,
 * so the table of functions holds no state and one serves all glyphs.
 */
#include "platform/pdf/GlyphOutline.h"

#include "platform/pdf/PageContent.h"

#include <initializer_list>

namespace pdf {
namespace {

// One step of a path: its points' coordinates, then its operator.
void AppendPathStep(void *path, std::initializer_list<float> coordinates, const char *step)
{
    auto &content = *static_cast<std::string *>(path);
    for (const float value : coordinates)
        AppendNumber(content, value);
    content += step;
}

hb_draw_funcs_t *PathFuncs()
{
    // Built at the first call, which C++ guards against concurrent callers, and kept until the
    // program ends.
    static hb_draw_funcs_t *const funcs = [] {
        hb_draw_funcs_t *f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, float x, float y, void *) {
                AppendPathStep(path, {x, y}, "m\n");
            },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, float x, float y, void *) {
                AppendPathStep(path, {x, y}, "l\n");
            },
            nullptr, nullptr);
        // PDF paths have no quadratic operator. Each cubic control point lies two thirds of the
        // way from an end of the curve to the quadratic's control point: from (0, 0) by (30, 60)
        // to (60, 0) gives (20, 40) and (40, 40).
        hb_draw_funcs_set_quadratic_to_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *at, float controlX, float controlY, float x, float y,
               void *) {
                // The quadratic curve as the cubic one it is.
                AppendPathStep(path,
                               {at->current_x + 2.0f / 3 * (controlX - at->current_x),
                                at->current_y + 2.0f / 3 * (controlY - at->current_y), x + 2.0f / 3 * (controlX - x),
                                y + 2.0f / 3 * (controlY - y), x, y},
                               "c\n");
            },
            nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, float x1, float y1, float x2, float y2, float x,
               float y, void *) {
                AppendPathStep(path, {x1, y1, x2, y2, x, y}, "c\n");
            },
            nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(
            f, [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, void *) { AppendPathStep(path, {}, "h\n"); },
            nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

} // namespace

void AppendGlyphOutline(std::string &content, const FontFace &face, std::uint32_t glyph, double size, double x,
                        double y)
{
    // At 12 points, a face of 2048 units per em gets a scale of about 0.00586, and the path itself
    // is written in face units.
    const double unitSize = size / face.UnitsPerEm(); // points
    content += "q\n";
    // The six numbers of the matrix: the scale on both axes without slant, then the glyph's
    // origin. The q before and the Q after keep it from what is drawn later.
    for (const double value : {unitSize, 0.0, 0.0, unitSize, x, y})
        AppendNumber(content, value);
    content += "cm\n";
    hb_font_get_glyph_shape(face.Font(), glyph, PathFuncs(), &content);
    // The operator f fills by the nonzero winding rule, so an inner contour that runs the other
    // way stays open.
    content += "f\nQ\n";
}

} // namespace pdf
