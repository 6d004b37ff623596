// One overview picture of every PNG in a content folder, each scaled into a labelled cell
// over a checkerboard so that transparent parts show.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common.h"
#include "generators.h"

namespace contentgen {

// Lists the pictures first, because their number sets the height of the sheet, then draws the
// cells one by one and saves the result. A missing folder throws, while an unreadable picture only
// gets a note in its label.
void WriteContactSheet(const std::string& contentDir, const std::string& pngPath) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(contentDir)) throw std::runtime_error("no content folder " + contentDir);
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(contentDir))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    // Directory iteration has no fixed order; sorting keeps the cells in the same places from run
    // to run.
    std::sort(files.begin(), files.end());

    constexpr int kCell = 240, kLabel = 16, kColumns = 8;
    // Rounds up: 17 files need 3 rows. With no files there is still one row, so the sheet has a
    // height.
    const int rows = std::max<int>(1, (static_cast<int>(files.size()) + kColumns - 1) / kColumns);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, rows * (kCell + kLabel));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
    cairo_paint(cr);

    for (size_t i = 0; i < files.size(); ++i) {
        // File 10 lands in column 2 of row 1, at x = 480 and y = 256.
        const double x = static_cast<double>(i % kColumns) * kCell;
        const double y = static_cast<double>(i / kColumns) * (kCell + kLabel);
        // Checkerboard.
        for (int cy = 0; cy < kCell - 8; cy += 8)
            for (int cx = 0; cx < kCell - 8; cx += 8) {
                // The parity of the tile's column plus row, so neighbours differ. The 29 by 29
                // tiles of 8 pixels fill the 232 pixels inside the 4-pixel margin.
                bool dark = ((cx + cy) / 8) % 2;
                cairo_set_source_rgb(cr, dark ? 0.7 : 0.85, dark ? 0.7 : 0.85, dark ? 0.7 : 0.85);
                cairo_rectangle(cr, x + 4 + cx, y + 4 + cy, 8, 8);
                cairo_fill(cr);
            }
        // On failure cairo still returns a surface, with an error status, so it is destroyed on
        // both paths.
        cairo_surface_t* pic = cairo_image_surface_create_from_png(files[i].c_str());
        const std::string name = fs::relative(files[i], contentDir).string();
        std::string label = name;
        if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
            const int w = cairo_image_surface_get_width(pic),
                      h = cairo_image_surface_get_height(pic);
            // The limit of 1 keeps small pictures at their own size. One of 464x232 gets s = 0.5
            // and is centred as 232x116, with 58 pixels free above and below.
            const double s = std::min(1.0, std::min((kCell - 8.0) / w, (kCell - 8.0) / h));
            cairo_save(cr);
            cairo_translate(cr, x + 4 + (kCell - 8 - w * s) / 2, y + 4 + (kCell - 8 - h * s) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            label += " " + std::to_string(w) + "x" + std::to_string(h);
        } else {
            label += " (unreadable)";
        }
        cairo_surface_destroy(pic);
        // The clip cuts a long label at the cell's edge, and the restore lifts it again; otherwise
        // the next cell would be clipped away.
        cairo_save(cr);
        cairo_rectangle(cr, x, y + kCell, kCell, kLabel);
        cairo_clip(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 10);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, x + 4, y + kCell + 11);
        cairo_show_text(cr, label.c_str());
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // Saved without alpha, as the background covers the whole sheet.
    SavePng(sheet, pngPath, false);
    cairo_surface_destroy(sheet);
}

}  // namespace contentgen
