// Finding the font file that draws a logical font: the classic Windows face names are mapped
// to the system's generic families, and fontconfig picks the file. Internal to GDI.
#pragma once

#include <string>

#include "platform/gdi/fonts.h"

struct FontFile {
    std::string path;     // empty when nothing was found
    int index = 0;        // face index inside the file
    bool bold = false;    // the file's own weight is bold
    bool italic = false;  // the file's own slant is italic or oblique
};

// The fontconfig family asked for the logical font: "sans-serif", "monospace", "serif", or the
// face name itself when it is not one of the classic names.
std::string FontFamilyFor(const LOGFONTA& font);

// The file fontconfig matches for the family, weight and slant; remembered per request, so
// each is asked of fontconfig once.
FontFile MatchFontFile(const std::string& family, bool bold, bool italic);
