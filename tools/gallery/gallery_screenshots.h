// The gallery's pictures under the headless display: each of its windows opened, drawn and
// written as a PNG file, for people to look at and for tests to compare with.
#pragma once

#include <string>

// Writes into directory: gallery.png (the main window as it starts), controls.png,
// custom_controls.png, custom_controls_gray.png, owner_draw_list.png and
// owner_draw_list_scrolled.png, message_box.png, and the framework's framework_*.png. False
// (with a line on stderr) when one cannot be written.
bool WriteGalleryScreenshots(const std::string& directory);
