// Where the parts of a message box go: the picture at the top left, the text beside it, the
// buttons centred in a row below, all sized to the text.
#pragma once

#include <vector>

#include "platform/win_types.h"

struct MessageBoxMeasures {
    SIZE baseUnits;    // of the box's font
    SIZE text;         // the text as it wraps
    bool icon;         // a picture is shown
    int buttons;       // how many
    SIZE button;       // each button's size
    int captionWidth;  // what the caption bar needs
};

struct MessageBoxLayout {
    SIZE client;
    RECT icon;
    RECT text;
    std::vector<RECT> buttons;
};

// The widest the text may wrap to, for a screen of that width with or without a picture.
int MessageBoxTextWidthLimit(SIZE baseUnits, bool icon, int screenWidth);

MessageBoxLayout LayOutMessageBox(const MessageBoxMeasures& m);
