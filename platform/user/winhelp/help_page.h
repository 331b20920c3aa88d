// A topic's page in the help viewer: its title in a band that stays put, and its text below,
// word-wrapped to the window's width and scrolled by the scroll bar.
#pragma once

#include "platform/resources/help_file.h"
#include "platform/win_types.h"

struct HelpPageLayout {
    RECT title{0, 0, 0, 0};  // the band, in client coordinates
    RECT body{0, 0, 0, 0};   // where the text shows, below the band
    int textHeight = 0;      // the whole text's height, wrapped to the body's width
};

// The parts of the client area (width by height) for the topic.
HelpPageLayout LayoutHelpPage(const HelpTopic& topic, int width, int height);
// Draws the page with its text scrolled up by scroll pixels.
void PaintHelpPage(HDC dc, const HelpPageLayout& layout, const HelpTopic& topic, int scroll);
// How far one line of the text scrolls.
int HelpLineHeight();
