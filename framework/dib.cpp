/*
 * Finds a bitmap resource by its number and keeps a view of it; a missing resource throws xmsg
 * naming the number, so a TDib never holds an empty view.
 */
#include "framework/dib.h"

#include <string>

#include "classlib/xmsg.h"

namespace {

DibView Load(HINSTANCE module, int resourceId) {
    std::optional<DibView> view =
        FindBitmapResource(module, MAKEINTRESOURCEA(static_cast<WORD>(resourceId)));
    if (!view) {
        throw xmsg("Bitmap resource " + std::to_string(resourceId) + " is missing");
    }
    return *view;
}

}  // namespace

TDib::TDib(HINSTANCE module, int resourceId) : view_(Load(module, resourceId)) {}
