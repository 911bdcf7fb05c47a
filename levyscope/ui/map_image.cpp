#include "levyscope/ui/map_image.h"

#include <algorithm>
#include <cstring>

#include "levyscope/data/province_list.h"

namespace {

constexpr uint32_t kBlack = 0;

bool IsOpaqueOverlayPixel(const unsigned char* p)
{
    return p[0] != 255 && p[1] != 255 && p[2] != 255;
}

// Copies within the picture: the pieces between blended stretches start at
// any byte, where the C library's long-copy instruction can be several
// times slower than plain 16-byte moves on some processors; borders between
// provinces and label strokes are a few bytes, where a call costs more than
// the copy.
inline void CopyBytes(unsigned char* to, const unsigned char* from, size_t count)
{
    if (count >= 16) {
        size_t i = 0;
        for (; i + 64 <= count; i += 64) {
            std::memcpy(to + i, from + i, 16);
            std::memcpy(to + i + 16, from + i + 16, 16);
            std::memcpy(to + i + 32, from + i + 32, 16);
            std::memcpy(to + i + 48, from + i + 48, 16);
        }
        for (; i + 16 <= count; i += 16)
            std::memcpy(to + i, from + i, 16);
        // The last piece overlaps what is done already.
        std::memcpy(to + count - 16, from + count - 16, 16);
    } else if (count >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + count - 4, from + count - 4, 4);
    } else {
        for (; count > 0; --count)
            *to++ = *from++;
    }
}

} // namespace

void MapImage::SetImages(const wxImage& fullMap, const wxImage& dataMap, const wxImage& overlay)
{
    fullMap_ = fullMap;
    dataMap_ = dataMap;
    overlay_ = overlay.IsOk() ? overlay : wxImage();
    const int halfWidth = fullMap_.IsOk() ? fullMap_.GetWidth() / 2 : 0;
    const int halfHeight = fullMap_.IsOk() ? fullMap_.GetHeight() / 2 : 0;
    halfMap_ = halfWidth > 0 && halfHeight > 0
                   ? fullMap_.Scale(halfWidth, halfHeight, wxIMAGE_QUALITY_HIGH)
                   : wxImage();
    IndexDataMap();
    CollectOverlay();
    piecesRowBytes_ = 0;
    work_ = wxImage();
    workComposed_ = false;
}

void MapImage::SetTransparency(float transparency)
{
    // Written so that not-a-number fails the test too: the blend table must
    // only ever see a number.
    transparency_ = transparency >= 0.0f ? transparency : 0.0f;
}

unsigned MapImage::ZoomFactor() const
{
    const wxImage& base = BasePicture();
    if (!base.IsOk() || !dataMap_.IsOk() || dataMap_.GetWidth() <= 0)
        return 0;
    return static_cast<unsigned>(base.GetWidth()) / static_cast<unsigned>(dataMap_.GetWidth());
}

int MapImage::ProvinceAt(unsigned x, unsigned y) const
{
    const unsigned f = ZoomFactor();
    if (f == 0 || !provinces_)
        return -1;
    const unsigned dx = x / f;
    const unsigned dy = y / f;
    Colour colour(0, 0, 0);
    if (dx < static_cast<unsigned>(dataMap_.GetWidth()) &&
        dy < static_cast<unsigned>(dataMap_.GetHeight())) {
        const unsigned char* p =
            dataMap_.GetData() + (size_t(dy) * dataMap_.GetWidth() + dx) * 3;
        colour = Colour(p[0], p[1], p[2]);
    }
    return provinces_->IndexOfColour(colour);
}

wxString MapImage::ProvinceNameAt(unsigned x, unsigned y) const
{
    const int index = ProvinceAt(x, y);
    return index < 0 ? wxString() : provinces_->NameAt(static_cast<unsigned>(index));
}

void MapImage::IndexDataMap()
{
    classOfColour_.clear();
    classPixels_.clear();
    runs_.clear();
    rowFirstRun_.clear();
    if (!dataMap_.IsOk())
        return;
    const uint32_t width = static_cast<uint32_t>(dataMap_.GetWidth());
    const uint32_t height = static_cast<uint32_t>(dataMap_.GetHeight());
    const unsigned char* data = dataMap_.GetData();
    rowFirstRun_.reserve(height + 1);
    for (uint32_t y = 0; y < height; ++y) {
        rowFirstRun_.push_back(runs_.size());
        const unsigned char* row = data + size_t(y) * width * 3;
        uint32_t x = 0;
        while (x < width) {
            const uint32_t colour = Pack(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
            uint32_t end = x + 1;
            while (end < width && Pack(row[end * 3], row[end * 3 + 1], row[end * 3 + 2]) == colour)
                ++end;
            const auto inserted =
                classOfColour_.emplace(colour, static_cast<uint32_t>(classOfColour_.size()));
            if (inserted.second)
                classPixels_.push_back(0);
            classPixels_[inserted.first->second] += end - x;
            runs_.push_back({x, end, inserted.first->second});
            x = end;
        }
    }
    rowFirstRun_.push_back(runs_.size());
}

void MapImage::CollectOverlay()
{
    overlayRuns_.clear();
    overlayRowFirst_.clear();
    overlayPixels_.clear();
    if (!overlay_.IsOk() || !fullMap_.IsOk())
        return;
    // Only the part that lies on the full map can ever be drawn; an overlay
    // of another size is read by its own width and nowhere beyond it.
    const int overlayWidth = overlay_.GetWidth();
    const int width = std::min(fullMap_.GetWidth(), overlayWidth);
    const int height = std::min(fullMap_.GetHeight(), overlay_.GetHeight());
    const unsigned char* data = overlay_.GetData();
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + size_t(y) * overlayWidth * 3;
        int x = 0;
        while (x < width) {
            if (!IsOpaqueOverlayPixel(row + x * 3)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && IsOpaqueOverlayPixel(row + end * 3))
                ++end;
            overlayRuns_.push_back({static_cast<uint32_t>(y), static_cast<uint32_t>(x),
                                    static_cast<uint32_t>(end), overlayPixels_.size()});
            overlayPixels_.insert(overlayPixels_.end(), row + x * 3, row + end * 3);
            x = end;
        }
    }
    const size_t rows = static_cast<size_t>(fullMap_.GetHeight());
    overlayRowFirst_.assign(rows + 1, overlayRuns_.size());
    for (size_t r = overlayRuns_.size(); r-- > 0;)
        overlayRowFirst_[overlayRuns_[r].y] = r;
    // Rows without runs start where the next row's runs start.
    for (size_t y = rows; y-- > 0;)
        overlayRowFirst_[y] = std::min(overlayRowFirst_[y], overlayRowFirst_[y + 1]);
}

void MapImage::PrepareBlendTable()
{
    if (!blendTable_.empty() && tableTransparency_ == transparency_)
        return;
    blendTable_.resize(256 * 256);
    channelLines_.assign(256, ChannelLine());
    lineFits_.assign(256, false);
    const double t = transparency_;
    for (int h = 0; h < 256; ++h) {
        for (int a = 0; a < 256; ++a) {
            const double value = a * t + h * (1.0 - t);
            // Within 0-255 for t from 0 to 1; above 1 the value can leave
            // that range and is clamped. Truncation toward zero first.
            uint8_t stored;
            if (value <= 0.0)
                stored = 0;
            else if (value >= 255.0)
                stored = 255;
            else
                stored = static_cast<uint8_t>(value);
            blendTable_[size_t(h) * 256 + a] = stored;
        }
        lineFits_[h] = FitChannelLine(&blendTable_[size_t(h) * 256], t, channelLines_[h]);
    }
    tableTransparency_ = transparency_;
}

void MapImage::StartClassBlends()
{
    PrepareBlendTable();
    classBlend_.assign(classOfColour_.size(), ClassBlend());
    classColour_.assign(classOfColour_.size(), kUnblended);
    rgbLines_.clear();
    linesOfColour_.clear();
    tableBlends_ = false;
}

void MapImage::MarkColour(const Colour& dataColour, const Colour& blendColour)
{
    const uint32_t key = Pack(dataColour.red, dataColour.green, dataColour.blue);
    if (key == kBlack)
        return;  // the borders between provinces are never coloured
    const auto found = classOfColour_.find(key);
    if (found == classOfColour_.end())
        return;  // a colour that occurs nowhere in the data map
    ClassBlend& blend = classBlend_[found->second];
    if (blend.red)
        return;  // the first element that matches decides
    classColour_[found->second] = Pack(blendColour.red, blendColour.green, blendColour.blue);
    const uint8_t* table = blendTable_.data();
    blend.red = table + size_t(blendColour.red) * 256;
    blend.green = table + size_t(blendColour.green) * 256;
    blend.blue = table + size_t(blendColour.blue) * 256;
    if (lineFits_[blendColour.red] && lineFits_[blendColour.green] && lineFits_[blendColour.blue]) {
        // One set of lines per blend colour: palettes have few colours, and
        // few sets stay in the fastest cache.
        const auto known = linesOfColour_.emplace(
            Pack(blendColour.red, blendColour.green, blendColour.blue),
            static_cast<int>(rgbLines_.size()));
        if (known.second) {
            rgbLines_.emplace_back();
            PrepareRgbLines(channelLines_[blendColour.red], channelLines_[blendColour.green],
                            channelLines_[blendColour.blue], rgbLines_.back());
        }
        blend.lines = known.first->second;
    } else {
        tableBlends_ = true;
    }
}

wxImage MapImage::BlendProvinces(const HighlightList& highlights)
{
    StartClassBlends();
    ProvinceList none;
    const ProvinceList& provinces = provinces_ ? *provinces_ : none;
    for (const ProvinceHighlight& highlight : highlights) {
        // A negative index wraps to an index beyond the list, which the list
        // answers with white, like any other index beyond it.
        MarkColour(provinces.ColourAt(static_cast<unsigned>(highlight.province)), highlight.colour);
    }
    return Compose();
}

wxImage MapImage::BlendColours(const std::vector<Colour>& colours, const Colour& colour)
{
    StartClassBlends();
    for (const Colour& listed : colours)
        MarkColour(listed, colour);
    return Compose();
}

bool MapImage::UseLoops(BlendLoop loop, bool picturePass)
{
    const BlendRunFunction run = BlendRunFor(loop);
    const PictureComposer* composer = picturePass ? ComposerFor(PictureLoop::Avx512) : nullptr;
    if (!run || (picturePass && !composer))
        return false;
    blendRun_ = run;
    composer_ = composer;
    return true;
}

wxImage& MapImage::WorkPicture(int width, int height, bool withAlpha, bool& reused)
{
    // The last result is written over unless someone still holds it (the
    // toolkit shares pixels between copies of an image). A fresh picture
    // would cost a page fault per 4 KiB on every highlighting.
    const bool reusable = work_.IsOk() && work_.GetWidth() == width &&
                          work_.GetHeight() == height && work_.HasAlpha() == withAlpha &&
                          work_.GetRefData()->GetRefCount() == 1;
    if (!reusable) {
        work_ = wxImage(width, height, false);
        if (withAlpha)
            work_.SetAlpha();
    }
    reused = reusable;
    return work_;
}

void MapImage::BlendSegment(const uint8_t* source, uint8_t* target, size_t pixels, size_t slack,
                            const ClassBlend& blend) const
{
    if (blend.lines >= 0) {
        blendRun_(source, target, pixels, slack, rgbLines_[static_cast<size_t>(blend.lines)]);
        return;
    }
    const uint8_t* const red = blend.red;
    const uint8_t* const green = blend.green;
    const uint8_t* const blue = blend.blue;
    for (; pixels > 0; --pixels, source += 3, target += 3) {
        target[0] = red[source[0]];
        target[1] = green[source[1]];
        target[2] = blue[source[2]];
    }
}

size_t MapImage::RowSegments(size_t dataRow, size_t f, size_t limitX, const std::vector<uint8_t>* only)
{
    const size_t firstRun = rowFirstRun_[dataRow];
    const size_t runCount = rowFirstRun_[dataRow + 1] - firstRun;
    if (segments_.size() < runCount)
        segments_.resize(runCount);
    size_t count = 0;
    for (size_t r = firstRun; r < firstRun + runCount; ++r) {
        const ColourRun& run = runs_[r];
        const size_t x0 = run.x0 * f;
        if (x0 >= limitX)
            break;
        const ClassBlend& blend = classBlend_[run.colourClass];
        if (only ? !(*only)[run.colourClass] : !blend.red)
            continue;
        Segment& segment = segments_[count++];
        segment.x0 = x0;
        segment.x1 = std::min<size_t>(run.x1 * f, limitX);
        segment.blend = &blend;
    }
    return count;
}

void MapImage::BlendSegmentInPlace(const uint8_t* source, uint8_t* target, size_t pixels,
                                   const ClassBlend& blend) const
{
    if (blend.lines < 0) {
        BlendSegment(source, target, pixels, 0, blend);  // by the tables, pixel by pixel
        return;
    }
    // The widest vector step in place; what is left of the stretch through a
    // buffer, where the step may run over the end without touching what
    // follows the stretch (the loops' pixel-by-pixel end is several times
    // slower than a step).
    constexpr size_t kStepPixels = 32;
    const size_t whole = pixels / kStepPixels * kStepPixels;
    const RgbLines& lines = rgbLines_[static_cast<size_t>(blend.lines)];
    if (whole > 0)
        blendRun_(source, target, whole, 0, lines);
    const size_t rest = (pixels - whole) * 3;
    if (rest == 0)
        return;
    uint8_t in[kStepPixels * 3] = {};
    uint8_t out[kStepPixels * 3];
    std::memcpy(in, source + whole * 3, rest);
    blendRun_(in, out, rest / 3, sizeof in - rest, lines);
    std::memcpy(target + whole * 3, out, rest);
}

wxImage MapImage::Compose()
{
    const wxImage& base = BasePicture();
    if (!base.IsOk())
        return wxImage();
    const size_t width = static_cast<size_t>(base.GetWidth());
    const size_t height = static_cast<size_t>(base.GetHeight());
    const size_t f = ZoomFactor();
    const size_t dataWidth = dataMap_.IsOk() ? static_cast<size_t>(dataMap_.GetWidth()) : 0;
    const size_t dataHeight = dataMap_.IsOk() ? static_cast<size_t>(dataMap_.GetHeight()) : 0;
    const size_t limitX = std::min(width, dataWidth * f);
    const size_t limitY = std::min(height, dataHeight * f);

    bool reused = false;
    wxImage& work = WorkPicture(base.GetWidth(), base.GetHeight(), base.HasAlpha(), reused);
    const unsigned char* const source = base.GetData();
    unsigned char* const target = work.GetData();
    const size_t rowBytes = width * 3;
    const bool overLast = reused && workComposed_ && composedZoomedOut_ == zoomedOut_ &&
                          composedTransparency_ == transparency_ &&
                          composedColour_.size() == classColour_.size();
    if (overLast && MarkChanges()) {
        ComposeChanges(source, target, rowBytes, f, limitX, limitY);
    } else if (composer_ && !tableBlends_) {
        ComposePicture(source, target, rowBytes, height, f, limitX, limitY);
        if (base.HasAlpha())
            std::memcpy(work.GetAlpha(), base.GetAlpha(), width * height);
    } else {
        ComposeAll(source, target, rowBytes, f, limitX, limitY);
        if (limitY < height)
            std::memcpy(target + limitY * rowBytes, source + limitY * rowBytes,
                        (height - limitY) * rowBytes);
        if (base.HasAlpha())
            std::memcpy(work.GetAlpha(), base.GetAlpha(), width * height);
    }
    composedColour_.swap(classColour_);
    workComposed_ = true;
    composedZoomedOut_ = zoomedOut_;
    composedTransparency_ = transparency_;
    return work;
}

void MapImage::ComposePicture(const unsigned char* source, unsigned char* target, size_t rowBytes,
                              size_t height, size_t f, size_t limitX, size_t limitY)
{
    OverlayPieces overlay;
    if (!zoomedOut_ && !overlayRuns_.empty())
        overlay = OverlayPiecesFor(target, rowBytes, limitX, limitY);
    PicturePass pass;
    composer_->begin(pass, source, target, height * rowBytes, overlay);
    for (size_t dataRow = 0; dataRow * f < limitY; ++dataRow) {
        // The blended stretches of this data-map row serve the f rows of
        // the picture that it covers.
        const size_t count = RowSegments(dataRow, f, limitX, nullptr);
        if (spans_.size() < count)
            spans_.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const Segment& segment = segments_[i];
            PictureSpan& span = spans_[i];
            span.begin = static_cast<uint32_t>(segment.x0 * 3);
            span.end = static_cast<uint32_t>(segment.x1 * 3);
            span.lines = &rgbLines_[static_cast<size_t>(segment.blend->lines)];
        }
        const size_t rows = std::min(limitY, (dataRow + 1) * f) - dataRow * f;
        composer_->rows(pass, dataRow * f, rows, rowBytes, spans_.data(), count);
    }
    composer_->end(pass);
}

OverlayPieces MapImage::OverlayPiecesFor(const unsigned char* target, size_t rowBytes, size_t limitX,
                                         size_t limitY)
{
    const size_t alignment = reinterpret_cast<uintptr_t>(target) & 63;
    if (piecesRowBytes_ != rowBytes || piecesAlignment_ != alignment || piecesLimitX_ != limitX ||
        piecesLimitY_ != limitY) {
        overlayPieceOffsets_.clear();
        overlayPieceMasks_.clear();
        overlayPieceBytes_.clear();
        for (const OverlayRun& run : overlayRuns_) {
            if (run.y >= limitY)
                break;  // the runs come row by row
            if (run.x0 >= limitX)
                continue;
            const int64_t begin = static_cast<int64_t>(run.y * rowBytes + run.x0 * 3);
            const int64_t end = static_cast<int64_t>(run.y * rowBytes + std::min<size_t>(run.x1, limitX) * 3);
            const uint8_t* pixels = &overlayPixels_[run.offset];
            for (int64_t at = begin; at < end;) {
                // Pieces start where target + offset is a multiple of 64.
                const int64_t piece = at - static_cast<int64_t>((at + alignment) & 63);
                if (overlayPieceOffsets_.empty() || overlayPieceOffsets_.back() != piece) {
                    overlayPieceOffsets_.push_back(piece);
                    overlayPieceMasks_.push_back(0);
                    overlayPieceBytes_.resize(overlayPieceBytes_.size() + 64, 0);
                }
                const int64_t stop = std::min(end, piece + 64);
                uint8_t* bytes = &overlayPieceBytes_[overlayPieceBytes_.size() - 64];
                for (; at < stop; ++at) {
                    overlayPieceMasks_.back() |= 1ull << (at - piece);
                    bytes[at - piece] = pixels[at - begin];
                }
            }
        }
        piecesRowBytes_ = rowBytes;
        piecesAlignment_ = alignment;
        piecesLimitX_ = limitX;
        piecesLimitY_ = limitY;
    }
    OverlayPieces pieces;
    pieces.offsets = overlayPieceOffsets_.data();
    pieces.masks = overlayPieceMasks_.data();
    pieces.bytes = overlayPieceBytes_.data();
    pieces.count = overlayPieceOffsets_.size();
    return pieces;
}

void MapImage::ComposeAll(const unsigned char* source, unsigned char* target, size_t rowBytes, size_t f,
                          size_t limitX, size_t limitY)
{
    const size_t pictureBytes = static_cast<size_t>(BasePicture().GetHeight()) * rowBytes;
    const bool withOverlay = !zoomedOut_;
    size_t overlayRun = 0;
    for (size_t dataRow = 0; dataRow * f < limitY; ++dataRow) {
        // The blended stretches of this data-map row serve the f rows of
        // the picture that it covers. Those rows are still done one after
        // the other: going back and forth between rows halves the speed of
        // the memory traffic.
        const size_t segmentCount = RowSegments(dataRow, f, limitX, nullptr);
        const size_t rowsEnd = std::min(limitY, (dataRow + 1) * f);
        for (size_t y = dataRow * f; y < rowsEnd; ++y) {
            const unsigned char* src = source + y * rowBytes;
            unsigned char* dst = target + y * rowBytes;
            // Unblended stretches are copied in one piece when the next
            // blended one (or the row's end) is reached.
            size_t copyFrom = 0;
            for (size_t i = 0; i < segmentCount; ++i) {
                const Segment& segment = segments_[i];
                CopyBytes(dst + copyFrom, src + copyFrom, segment.x0 * 3 - copyFrom);
                copyFrom = segment.x1 * 3;
                // Everything after the stretch is written again later in
                // this pass (rows top to bottom, stretches left to right),
                // so the blend may run over its end up to the picture's end.
                BlendSegment(src + segment.x0 * 3, dst + segment.x0 * 3, segment.x1 - segment.x0,
                             pictureBytes - (y * rowBytes + copyFrom), *segment.blend);
            }
            CopyBytes(dst + copyFrom, src + copyFrom, rowBytes - copyFrom);

            // The labels lie over the blend, in the full-size view only;
            // drawn while the row is still at hand.
            for (; overlayRun < overlayRuns_.size() && overlayRuns_[overlayRun].y <= y;
                 ++overlayRun) {
                const OverlayRun& run = overlayRuns_[overlayRun];
                if (!withOverlay || run.x0 >= limitX)
                    continue;
                const size_t x1 = std::min<size_t>(run.x1, limitX);
                CopyBytes(dst + run.x0 * 3, &overlayPixels_[run.offset], (x1 - run.x0) * 3);
            }
        }
    }
}

bool MapImage::MarkChanges()
{
    changed_.assign(classColour_.size(), 0);
    uint64_t changedPixels = 0, allPixels = 0;
    for (size_t c = 0; c < classColour_.size(); ++c) {
        allPixels += classPixels_[c];
        if (classColour_[c] != composedColour_[c]) {
            changed_[c] = 1;
            changedPixels += classPixels_[c];
        }
    }
    // Drawing stretch by stretch costs about three times the pass over the
    // whole picture per pixel (every stretch's end is done apart, and the
    // labels over it again).
    return changedPixels * 4 <= allPixels;
}

void MapImage::ComposeChanges(const unsigned char* source, unsigned char* target, size_t rowBytes,
                              size_t f, size_t limitX, size_t limitY)
{
    const bool withOverlay = !zoomedOut_ && !overlayRowFirst_.empty();
    for (size_t dataRow = 0; dataRow * f < limitY; ++dataRow) {
        const size_t segmentCount = RowSegments(dataRow, f, limitX, &changed_);
        if (segmentCount == 0)
            continue;
        const size_t rowsEnd = std::min(limitY, (dataRow + 1) * f);
        for (size_t y = dataRow * f; y < rowsEnd; ++y) {
            const unsigned char* src = source + y * rowBytes;
            unsigned char* dst = target + y * rowBytes;
            for (size_t i = 0; i < segmentCount; ++i) {
                const Segment& segment = segments_[i];
                const size_t x0 = segment.x0 * 3;
                if (segment.blend->red) {
                    BlendSegmentInPlace(src + x0, dst + x0, segment.x1 - segment.x0, *segment.blend);
                } else {
                    CopyBytes(dst + x0, src + x0, segment.x1 * 3 - x0);
                }
            }
            if (!withOverlay)
                continue;
            // The labels over the stretches drawn again; one that reaches
            // beyond them is drawn whole, the same pixels as before there.
            size_t i = 0;
            for (size_t r = overlayRowFirst_[y]; r < overlayRowFirst_[y + 1] && i < segmentCount; ++r) {
                const OverlayRun& run = overlayRuns_[r];
                if (run.x0 >= limitX)
                    break;
                while (i < segmentCount && segments_[i].x1 <= run.x0)
                    ++i;
                if (i == segmentCount || segments_[i].x0 >= run.x1)
                    continue;
                const size_t x1 = std::min<size_t>(run.x1, limitX);
                CopyBytes(dst + run.x0 * 3, &overlayPixels_[run.offset], (x1 - run.x0) * 3);
            }
        }
    }
}
