#include "platform/gdi/font_match.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

namespace {

// The names programs of this kind ask for, and the family that stands in for each. The
// dialog faces of the classic desktop are narrow: Liberation Sans (Arial's widths) keeps dialog
// units and captions close to what their layouts were made for, where the default sans face
// would run wider and cut them. Without it fontconfig still falls back to a sans face.
struct Alias {
    const char* name;
    const char* family;
};
constexpr const char* kDialogSans = "Liberation Sans";
constexpr Alias kAliases[] = {
    {"MS Sans Serif", kDialogSans}, {"Microsoft Sans Serif", kDialogSans},
    {"MS Shell Dlg", kDialogSans},  {"MS Shell Dlg 2", kDialogSans},
    {"Helv", kDialogSans},          {"Helvetica", kDialogSans},
    {"Arial", kDialogSans},         {"System", kDialogSans},
    {"Tahoma", kDialogSans},        {"Segoe UI", kDialogSans},
    {"Small Fonts", kDialogSans},   {"Courier", "monospace"},
    {"Courier New", "monospace"},   {"Fixedsys", "monospace"},
    {"Terminal", "monospace"},      {"Lucida Console", "monospace"},
    {"MS Serif", "serif"},          {"Tms Rmn", "serif"},
    {"Times New Roman", "serif"},
};

bool SameNameIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

FontFile AskFontconfig(const std::string& family, bool bold, bool italic) {
    FontFile file;
    static const bool ready = [] {
        if (FcInit() == FcFalse) {
            return false;
        }
        // Give fontconfig's configuration and caches back at exit, so leak checkers see none.
        std::atexit([] { FcFini(); });
        return true;
    }();
    if (!ready) {
        return file;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Outline fonts only: glyphs are drawn at whatever pixel height is asked.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            file.path = reinterpret_cast<const char*>(path);
        }
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
            file.index = index;
        }
        int weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch) {
            file.bold = weight >= FC_WEIGHT_DEMIBOLD;
        }
        int slant = FC_SLANT_ROMAN;
        if (FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch) {
            file.italic = slant != FC_SLANT_ROMAN;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

std::string FontFamilyFor(const LOGFONTA& font) {
    // Bounded by the face-name field, whether or not the caller terminated it.
    std::string name(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    if (!name.empty()) {
        for (const Alias& alias : kAliases) {
            if (SameNameIgnoringCase(name.c_str(), alias.name)) {
                return alias.family;
            }
        }
        return name;
    }
    // No name: the pitch and family bits choose.
    if ((font.lfPitchAndFamily & 0x03) == FIXED_PITCH ||
        (font.lfPitchAndFamily & 0xF0) == FF_MODERN) {
        return "monospace";
    }
    if ((font.lfPitchAndFamily & 0xF0) == FF_ROMAN) {
        return "serif";
    }
    return kDialogSans;
}

FontFile MatchFontFile(const std::string& family, bool bold, bool italic) {
    static std::map<std::tuple<std::string, bool, bool>, FontFile> remembered;
    auto key = std::make_tuple(family, bold, italic);
    auto found = remembered.find(key);
    if (found != remembered.end()) {
        return found->second;
    }
    FontFile file = AskFontconfig(family, bold, italic);
    remembered.emplace(key, file);
    return file;
}
