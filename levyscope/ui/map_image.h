#pragma once
// The picture work of the campaign map, without any window: the full map, the
// data map (every province painted in its identifying colour), the half-size
// copy for "Zoom Out", the optional text overlay, picking a province by the
// data-map colour under a point, and blending highlight lists into the shown
// picture.
//
// The blend rule, for every pixel (x, y) of the base picture (the half map
// when zoomed out, else the full map) inside the part the data map covers:
//   - in the full-size view, an overlay pixel with no channel at 255 replaces
//     the pixel (any channel at 255 is transparent; outside the overlay's own
//     bounds everything is transparent);
//   - otherwise the data-map colour c at (x / f, y / f), f being the zoom
//     factor, is looked up: black (0, 0, 0) is never blended; else the first
//     list element that matches c gives the blend colour h, and each channel
//     becomes a * t + h * (1 - t) (t the transparency), in double precision,
//     truncated toward zero and clamped to 0-255.
// Everything outside the covered part keeps the base picture's colour.
//
// Every highlighting re-blends the whole picture, so the work that depends
// only on the images is done once in SetImages: the data map is cut into
// runs of equal colour per row, each distinct colour gets a class number,
// and the overlay's opaque pixels are collected. A blend then resolves the
// list to one blend colour per class and makes one pass over the picture,
// by vector arithmetic that is checked to equal the per-channel lookup
// tables (map_blend_kernel.h), else by the tables themselves.
//
// The result is written into the picture of the last blend when nobody holds
// that one any more; its pixels are then still the last result (the
// toolkit's image setters copy a shared picture before they change it, and
// nobody writes into a result through GetData). So when the base picture and
// the transparency are the same, only the classes whose blend colour changed
// are drawn again, with the labels over them: choosing the next pool changes
// a few provinces of a map that has hundreds.

#include <cstdint>
#include <unordered_map>
#include <vector>
#include <wx/image.h>
#include <wx/string.h>

#include "levyscope/data/colour.h"
#include "levyscope/data/province_highlight.h"
#include "levyscope/ui/map_blend_kernel.h"

class ProvinceList;

class MapImage {
public:
    MapImage() = default;

    // Keeps the images (the toolkit shares their pixels; none of them changes
    // afterwards) and makes the half map. An overlay that is not IsOk() means
    // there is none.
    void SetImages(const wxImage& fullMap, const wxImage& dataMap, const wxImage& overlay);
    void SetProvinces(const ProvinceList* provinces) { provinces_ = provinces; }

    void SetZoomedOut(bool zoomedOut) { zoomedOut_ = zoomedOut; }
    bool ZoomedOut() const { return zoomedOut_; }

    // A negative (or not-a-number) transparency counts as 0; there is no
    // upper limit, the blend clamps each channel instead.
    void SetTransparency(float transparency);
    float Transparency() const { return transparency_; }

    const wxImage& FullMap() const { return fullMap_; }
    const wxImage& HalfMap() const { return halfMap_; }
    const wxImage& DataMap() const { return dataMap_; }
    const wxImage& Overlay() const { return overlay_; }
    const wxImage& BasePicture() const { return zoomedOut_ ? halfMap_ : fullMap_; }

    // Base picture width divided by data-map width; 0 when the data map is
    // wider than the base picture or an image is missing.
    unsigned ZoomFactor() const;

    // The province under a pixel of the shown picture: -1 and an empty name
    // when there is none, no data map or no province list, or the zoom
    // factor is 0. A point beyond the data map reads as black.
    int ProvinceAt(unsigned x, unsigned y) const;
    wxString ProvinceNameAt(unsigned x, unsigned y) const;

    // Blends each listed province with its own colour; an element matches
    // the data-map colour the province list gives for its index (white for
    // an index outside the list).
    wxImage BlendProvinces(const HighlightList& highlights);
    // Blends every data-map colour that is in the list with the one colour.
    wxImage BlendColours(const std::vector<Colour>& colours, const Colour& colour);

    // For tests: blends with the loops of that instruction set, and with the
    // picture pass (ComposePicture) or without it; false, changing nothing,
    // when this processor has no such loops.
    bool UseLoops(BlendLoop loop, bool picturePass);

private:
    // A horizontal stretch [x0, x1) of one data-map row in one colour.
    struct ColourRun {
        uint32_t x0;
        uint32_t x1;
        uint32_t colourClass;
    };
    // Opaque overlay pixels [x0, x1) of row y; their colours start at
    // overlayPixels_[offset].
    struct OverlayRun {
        uint32_t y;
        uint32_t x0;
        uint32_t x1;
        size_t offset;
    };
    // How one class is blended: the lookup rows of the blend table for its
    // blend colour (red null: not blended), and the index of the same blend
    // as lines in rgbLines_ (-1: the rows are used).
    struct ClassBlend {
        const uint8_t* red = nullptr;
        const uint8_t* green = nullptr;
        const uint8_t* blue = nullptr;
        int lines = -1;
    };

    // A stretch [x0, x1) of a picture row to blend.
    struct Segment {
        size_t x0;
        size_t x1;
        const ClassBlend* blend;
    };

    static uint32_t Pack(uint8_t r, uint8_t g, uint8_t b)
    {
        return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    }

    void IndexDataMap();
    void CollectOverlay();
    void PrepareBlendTable();
    void StartClassBlends();
    // Gives the class of this data-map colour the blend colour, unless an
    // earlier element already did or the colour is black.
    void MarkColour(const Colour& dataColour, const Colour& blendColour);
    wxImage Compose();
    // Marks in changed_ the classes whose blend colour differs from the last
    // result's; true when they are few enough to be drawn over it.
    bool MarkChanges();
    // The whole picture in one pass of the picture composer (where every
    // blended class has lines); or the whole covered part, row by row; or
    // only the runs of the classes marked in changed_, over the last result.
    void ComposePicture(const unsigned char* source, unsigned char* target, size_t rowBytes,
                        size_t height, size_t f, size_t limitX, size_t limitY);
    void ComposeAll(const unsigned char* source, unsigned char* target, size_t rowBytes, size_t f,
                    size_t limitX, size_t limitY);
    void ComposeChanges(const unsigned char* source, unsigned char* target, size_t rowBytes, size_t f,
                        size_t limitX, size_t limitY);
    // Collects the stretches of one data-map row to blend (or, with only,
    // to draw again); answers their number.
    size_t RowSegments(size_t dataRow, size_t f, size_t limitX, const std::vector<uint8_t>* only);
    void BlendSegment(const uint8_t* source, uint8_t* target, size_t pixels, size_t slack,
                      const ClassBlend& blend) const;
    // The same without writing a byte after the stretch.
    void BlendSegmentInPlace(const uint8_t* source, uint8_t* target, size_t pixels,
                             const ClassBlend& blend) const;
    // The overlay's opaque bytes in the aligned pieces of this target
    // (kept while the target's alignment and the covered part stay).
    OverlayPieces OverlayPiecesFor(const unsigned char* target, size_t rowBytes, size_t limitX,
                                   size_t limitY);
    // The picture to write the blend into; reused is set when it is the
    // last result's.
    wxImage& WorkPicture(int width, int height, bool withAlpha, bool& reused);

    wxImage fullMap_;
    wxImage dataMap_;
    wxImage halfMap_;
    wxImage overlay_;
    const ProvinceList* provinces_ = nullptr;
    bool zoomedOut_ = false;
    float transparency_ = 0.5f;

    // From the data map.
    std::unordered_map<uint32_t, uint32_t> classOfColour_;
    std::vector<uint64_t> classPixels_;  // data-map pixels of each class
    std::vector<ColourRun> runs_;
    std::vector<size_t> rowFirstRun_;  // runs of row r: [rowFirstRun_[r], rowFirstRun_[r + 1])

    // From the overlay, for the full-size view; the runs of picture row y
    // are [overlayRowFirst_[y], overlayRowFirst_[y + 1]).
    std::vector<OverlayRun> overlayRuns_;
    std::vector<size_t> overlayRowFirst_;
    std::vector<uint8_t> overlayPixels_;
    // The same cut into the pieces of the picture pass, for a target at
    // piecesAlignment_ bytes past a multiple of 64 (piecesRowBytes_ 0: none
    // made yet).
    std::vector<int64_t> overlayPieceOffsets_;
    std::vector<uint64_t> overlayPieceMasks_;
    std::vector<uint8_t> overlayPieceBytes_;
    size_t piecesAlignment_ = 0;
    size_t piecesRowBytes_ = 0;
    size_t piecesLimitX_ = 0;
    size_t piecesLimitY_ = 0;

    // blendTable_[h * 256 + a]: channel a blended with h at tableTransparency_;
    // channelLines_[h] the same row as a line where lineFits_[h].
    std::vector<uint8_t> blendTable_;
    std::vector<ChannelLine> channelLines_;
    std::vector<bool> lineFits_;
    float tableTransparency_ = 0.0f;

    BlendRunFunction blendRun_ = FastestBlendRun();
    const PictureComposer* composer_ = FastestComposer();
    std::vector<ClassBlend> classBlend_;
    bool tableBlends_ = false;  // a class of this blend is blended by the tables
    // The blend colour of each class (kUnblended: none) in this blend, and
    // in the picture in work_ while workComposed_ says that it holds the
    // last result, made from the base picture of that zoom at that
    // transparency.
    static constexpr uint32_t kUnblended = 0xFFFFFFFFu;
    std::vector<uint32_t> classColour_;
    std::vector<uint32_t> composedColour_;
    std::vector<uint8_t> changed_;
    bool workComposed_ = false;
    bool composedZoomedOut_ = false;
    float composedTransparency_ = 0.0f;
    std::vector<RgbLines> rgbLines_;
    std::unordered_map<uint32_t, int> linesOfColour_;  // blend colour -> rgbLines_ index
    std::vector<Segment> segments_;
    std::vector<PictureSpan> spans_;
    wxImage work_;  // reused between blends while nobody else holds it
};
