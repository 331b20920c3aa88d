// A device-independent picture from the program's bitmap resources.
#pragma once

#include "platform/resources/bitmap_resource.h"

class TDib {
public:
    // Throws xmsg when the module has no such bitmap.
    TDib(HINSTANCE module, int resourceId);

    const DibView& View() const { return view_; }
    int Width() const { return view_.width; }
    int Height() const { return view_.height < 0 ? -view_.height : view_.height; }
    int NumColors() const { return static_cast<int>(view_.colorTableEntries); }

private:
    DibView view_;  // points into the registered resource, which lives as long as the program
};
