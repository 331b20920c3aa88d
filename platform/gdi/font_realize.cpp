#include "platform/gdi/font_realize.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_objects.h"

namespace {

// A logical font of height 0 gets the cell height of the system font.
constexpr int kDefaultCellHeight = 16;
constexpr int kLargestHeight = 200;

using FaceKey = std::tuple<std::string, int, int, int, LONG, bool, bool, bool>;

std::map<FaceKey, std::unique_ptr<FontFace>>& Faces() {
    static std::map<FaceKey, std::unique_ptr<FontFace>> faces;
    return faces;
}

FontRequest RequestFor(const LOGFONTA& log) {
    FontRequest request;
    // Every glyph is rendered up front, so the size is bounded: far above any text this
    // program shows, far below what would take much memory.
    if (log.lfHeight < 0) {
        request.pixelsPerEm = log.lfHeight < -kLargestHeight ? kLargestHeight : -log.lfHeight;
    } else {
        request.cellHeight =
            log.lfHeight > 0 ? std::min<LONG>(log.lfHeight, kLargestHeight) : kDefaultCellHeight;
    }
    request.weight = log.lfWeight == FW_DONTCARE ? FW_NORMAL : log.lfWeight;
    bool bold = request.weight >= FW_SEMIBOLD;
    bool italic = log.lfItalic != 0;
    request.file = MatchFontFile(FontFamilyFor(log), bold, italic);
    request.emboldened = bold && !request.file.bold;
    request.slanted = italic && !request.file.italic;
    request.antialiased = log.lfQuality != NONANTIALIASED_QUALITY;
    return request;
}

}  // namespace

const FontFace& RealizeFont(FontObject& font) {
    if (font.face != nullptr) {
        return *font.face;
    }
    FontRequest request = RequestFor(font.log);
    FaceKey key{request.file.path, request.file.index, request.pixelsPerEm, request.cellHeight,
                request.weight,    request.emboldened, request.slanted,     request.antialiased};
    auto& faces = Faces();
    auto found = faces.find(key);
    if (found == faces.end()) {
        std::unique_ptr<FontFace> face = FontFace::Load(request);
        if (face == nullptr) {
            face = FontFace::Blank(request);
        }
        found = faces.emplace(key, std::move(face)).first;
    }
    font.face = found->second.get();
    return *font.face;
}

namespace {

FontObject& SelectedFont(DeviceContext& dc) {
    auto* font = FindGdiObjectAs<FontObject>(dc.state.font);
    if (font == nullptr) {
        // Selected fonts cannot be deleted, so this is only a DC whose state was never set.
        font = FindGdiObjectAs<FontObject>(GetStockObject(SYSTEM_FONT));
    }
    return *font;
}

}  // namespace

const FontFace& SelectedFace(DeviceContext& dc) {
    return RealizeFont(SelectedFont(dc));
}

const LOGFONTA& SelectedLogFont(DeviceContext& dc) {
    return SelectedFont(dc).log;
}
