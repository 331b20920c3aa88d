/*
 * Writes part of a Surface to a PNG file with libpng. WritePng clamps the area to the surface and
 * unpacks each 0x00RRGGBB pixel into a contiguous buffer of 3-byte RGB, with one row pointer per
 * line. It then opens the file and passes the rows to WriteRows, which creates the libpng
 * structures, catches their error jump and destroys them on every path.
 */
#include "platform/gdi/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Closes the file however the write ends.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f != nullptr) {
            std::fclose(f);
        }
    }
};

// libpng reports errors by longjmp; this function keeps no objects with destructors alive
// across the calls that may jump, so the jump skips nothing that needs cleaning.
bool WriteRows(std::FILE* file, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // setjmp returns nonzero when a later libpng call jumps back after an error; both structures
    // are freed there, and the file stays with the caller to close.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Bit depth 8 with PNG_COLOR_TYPE_RGB means three bytes per pixel, matching the buffer
    // WritePng fills.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const Surface& surface, const RECT& area, const std::string& path) {
    // Example: area {-5,10,50,20} on a 40x30 surface becomes left 0, right 40, so width 40 and
    // height 10.
    LONG left = std::max<LONG>(area.left, 0);
    LONG top = std::max<LONG>(area.top, 0);
    LONG right = std::min<LONG>(area.right, surface.width);
    LONG bottom = std::min<LONG>(area.bottom, surface.height);
    if (left >= right || top >= bottom) {
        return false;
    }
    int width = right - left;
    int height = bottom - top;
    std::vector<png_byte> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        png_bytep out = bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        rows[static_cast<size_t>(y)] = out;
        const std::uint32_t* in = surface.Row(top + y) + left;
        for (int x = 0; x < width; ++x) {
            // Each shift followed by the byte cast picks out R, G and B in turn from 0x00RRGGBB.
            out[x * 3] = static_cast<png_byte>(in[x] >> 16);
            out[x * 3 + 1] = static_cast<png_byte>(in[x] >> 8);
            out[x * 3 + 2] = static_cast<png_byte>(in[x]);
        }
    }
    // The unique_ptr closes the file on the early-return paths. On the normal path, release hands
    // it to an explicit fclose so that a failed flush makes the call return false even when libpng
    // succeeded.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (file == nullptr) {
        return false;
    }
    bool written = WriteRows(file.get(), width, height, rows.data());
    return std::fclose(file.release()) == 0 && written;
}
