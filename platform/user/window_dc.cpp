// Device contexts on windows and on the screen: all drawing of the window tree goes into the
// top-level window's surface, at the window's place and clipped to what of it can be seen.
#include <memory>

#include "platform/gdi/surface_dc.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/visible_region.h"
#include "platform/user/internal/window_dc.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/paint.h"
#include "platform/user/system_metrics.h"

namespace {

HDC ScreenDC() {
    UserState& user = User();
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    if (!user.screen) {
        user.screen = std::make_unique<Surface>();
    }
    if (user.screen->width != width || user.screen->height != height) {
        user.screen->Resize(width, height);
    }
    return CreateSurfaceDC(user.screen.get(), POINT{0, 0}, {RECT{0, 0, width, height}});
}

}  // namespace

HDC MakeWindowDC(Window* w, bool wholeWindow, const RectList* clip) {
    Window* top = w->TopLevel();
    if (!top->surface) {
        return nullptr;
    }
    RectList region = VisibleRegion(w, wholeWindow);
    POINT origin = wholeWindow ? POINT{WindowRectOnScreen(w).left, WindowRectOnScreen(w).top}
                               : ClientOriginOnScreen(w);
    POINT surfaceOrigin = SurfaceOriginOnScreen(top);
    origin.x -= surfaceOrigin.x;
    origin.y -= surfaceOrigin.y;
    if (clip) {
        RectList onSurface = *clip;
        onSurface.Offset(origin.x, origin.y);
        region.IntersectWith(onSurface);
    }
    return CreateSurfaceDC(top->surface.get(), origin, region.Rects());
}

HDC GetDC(HWND window) {
    Window* w = window ? FindWindowObject(window) : nullptr;
    if (!w || w->IsDesktop()) {
        return window && !w ? nullptr : ScreenDC();
    }
    return MakeWindowDC(w, false, nullptr);
}

HDC GetWindowDC(HWND window) {
    Window* w = window ? FindWindowObject(window) : nullptr;
    if (!w || w->IsDesktop()) {
        return window && !w ? nullptr : ScreenDC();
    }
    return MakeWindowDC(w, true, nullptr);
}

int ReleaseDC(HWND, HDC dc) {
    if (!dc) {
        return 0;
    }
    DeleteSurfaceDC(dc);
    return 1;
}
