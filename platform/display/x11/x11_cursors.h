// The pointer shapes as X cursors: the system's from the cursor theme (or the core cursor
// font), the program's own pictures as ARGB cursors. Each is made once and kept.
#pragma once

#include <map>
#include <utility>

#include "platform/display/cursor_shape.h"
#include "platform/display/x11/x11_connection.h"

namespace x11 {

class Cursors {
public:
    explicit Cursors(Connection& connection) : x_(connection) {}
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    Cursor For(const CursorShape& wanted);

private:
    Cursor System(SystemCursor shape);
    Cursor FromImage(const CursorImage& image);

    Connection& x_;
    std::map<SystemCursor, Cursor> system_;
    // Keyed by the picture's address: the window layer keeps each picture as long as its
    // cursor lives, and a new picture at the same address must not meet a stale cursor.
    std::map<const CursorImage*, std::pair<CursorImage, Cursor>> images_;
};

}  // namespace x11
