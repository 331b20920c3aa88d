/*
 * Keeps a table of cursor records in the user state, keyed by handle value. System cursors use
 * their id as their handle and are recorded at each load. Cursors from the program's
 * RT_GROUP_CURSOR resources get increasing handles starting at 0x20000 and own their picture.
 * SetCursor passes the new shape to the display driver. DestroyCursor removes a record, but a
 * cursor that is still current is only marked destroyed; the SetCursor call that replaces it
 * erases it.
 */
#include "platform/user/cursor.h"

#include "platform/display/display_driver.h"
#include "platform/resources/icon_resource.h"
#include "platform/resources/resource_types.h"
#include "platform/user/internal/user_state.h"

namespace {

struct SystemCursorName {
    WORD id;
    SystemCursor shape;
};

// The ids match the IDC_ names in cursor.h.
constexpr SystemCursorName kSystemCursors[] = {
    {32512, SystemCursor::Arrow},       {32513, SystemCursor::IBeam},
    {32514, SystemCursor::Wait},        {32515, SystemCursor::Cross},
    {32516, SystemCursor::UpArrow},     {32642, SystemCursor::SizeNWSE},
    {32643, SystemCursor::SizeNESW},    {32644, SystemCursor::SizeWE},
    {32645, SystemCursor::SizeNS},      {32646, SystemCursor::SizeAll},
    {32648, SystemCursor::No},          {32649, SystemCursor::Hand},
    {32650, SystemCursor::AppStarting}, {32651, SystemCursor::Help},
};

// The program's own cursors get handles above every system cursor's id.
constexpr std::uintptr_t kFirstProgramCursor = 0x20000;
// Program cursors are asked of LoadIconImage at 32 by 32.
constexpr int kCursorSize = 32;

// A system cursor's handle is its id, the same every time it is loaded.
HCURSOR LoadSystemCursor(WORD id) {
    // An id that is not in the table returns null, and LoadCursorA then looks in the program's
    // resources.
    for (const auto& c : kSystemCursors) {
        if (c.id == id) {
            // The record is set again on each load, under the same handle.
            CursorRecord& record = User().cursors[id];
            record.shape = CursorShape{c.shape, nullptr};
            record.system = true;
            return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(id));
        }
    }
    return nullptr;
}

HCURSOR LoadProgramCursor(LPCSTR name) {
    auto image = LoadIconImage(RT_GROUP_CURSOR, name, kCursorSize);
    if (!image) {
        return nullptr;
    }
    UserState& user = User();
    // System ids fit in a WORD and so stay below 0x10000. Starting program handles at 0x20000
    // keeps the two from ever colliding.
    if (user.nextCursor < kFirstProgramCursor) {
        user.nextCursor = kFirstProgramCursor;
    }
    std::uintptr_t handle = user.nextCursor++;
    CursorRecord& record = user.cursors[handle];
    // The record owns the picture on the heap, and the shape points into it for as long as the
    // record lives.
    record.image = std::make_unique<CursorImage>(
        CursorImage{image->width, image->height, image->hotSpot, std::move(image->pixels)});
    record.shape = CursorShape{SystemCursor::Image, record.image.get()};
    return reinterpret_cast<HCURSOR>(handle);
}

CursorRecord* Find(HCURSOR cursor) {
    auto it = User().cursors.find(reinterpret_cast<std::uintptr_t>(cursor));
    return it == User().cursors.end() ? nullptr : &it->second;
}

}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    // A null instance with an integer name tries the system cursors first.
    if (!instance && IS_INTRESOURCE(name)) {
        if (HCURSOR system =
                LoadSystemCursor(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)))) {
            return system;
        }
    }
    // This program is its only module, so a null instance also names its own resources.
    return LoadProgramCursor(name);
}

HCURSOR SetCursor(HCURSOR cursor) {
    UserState& user = User();
    HCURSOR previous = user.currentCursor;
    CursorRecord* record = Find(cursor);
    // A non-null handle with no record is refused: nothing changes, and the current cursor is
    // returned.
    if (cursor && !record) {
        return previous;
    }
    // Setting the cursor already showing does not call the display again. When the cursor is not
    // shown, the shape is sent anyway.
    bool changed = cursor != user.currentCursor || !user.cursorShown;
    user.currentCursor = cursor;
    user.cursorShown = true;
    if (changed) {
        // A null cursor sends the Hidden shape.
        Display().SetCursorShape(record ? record->shape
                                        : CursorShape{SystemCursor::Hidden, nullptr});
    }
    // A cursor destroyed while it was current is erased only now that another one has replaced it.
    CursorRecord* old = Find(previous);
    if (old && old->destroyed && previous != cursor) {
        user.cursors.erase(reinterpret_cast<std::uintptr_t>(previous));
    }
    return previous;
}

HCURSOR GetCursor() {
    return User().currentCursor;
}

BOOL DestroyCursor(HCURSOR cursor) {
    CursorRecord* record = Find(cursor);
    if (!record) {
        return FALSE;
    }
    // System cursors report success and stay in the table.
    if (record->system) {
        return TRUE;
    }
    if (cursor == User().currentCursor) {
        record->destroyed = true;  // the display may still be showing its picture
    } else {
        User().cursors.erase(reinterpret_cast<std::uintptr_t>(cursor));
    }
    return TRUE;
}
