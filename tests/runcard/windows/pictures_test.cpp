// Pictures of a script: a panel's background picture, drawn at the panel's
// corner with the background colour around it (checked pixel by pixel on a
// memory bitmap), and a frame's icon from an icon file.
#include "runcard/elements/windows/frame.h"
#include "runcard/elements/windows/panel.h"
#include "window_script_fixture.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

// Three distinct colours, so each checked pixel tells which step painted it: the picture, the
// panel's background, or nothing.
const wxColour kPicture(200, 0, 0);
const wxColour kBackground(0, 0, 255);
const wxColour kUntouched(0, 255, 0);

// Writes a solid kPicture image of the given size and format; a failed save fails the test.
void WritePicture(const std::string& path, int width, int height, wxBitmapType type)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), kPicture.Red(), kPicture.Green(), kPicture.Blue());
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), type));
}

} // namespace

class PicturesTest : public WindowScriptTest {
protected:
    PicturesTest()
    {
        // Image handlers are added once for the whole test program; they are needed to write and
        // read PNG, BMP and ICO files.
        static bool handlers = false;
        if (!handlers)
            wxInitAllImageHandlers();
        handlers = true;
    }

    // A panel with the script's background colour and picture, sized as
    // given, drawn onto a bitmap that starts out in kUntouched.
    wxImage Draw(const std::string& picture, const wxSize& panelSize)
    {
        // The background colour is kBackground; Image is left out when no picture is given.
        const std::string more = (picture.empty() ? std::string() : "<Image>" + picture + "</Image>") +
                                 "<BackgroundColor><R>0</R><G>0</G><B>255</B></BackgroundColor>";
        // Spare keeps P from being the frame's only child, so the frame does not stretch P and the
        // SetSize below holds.
        EXPECT_TRUE(ParseRoot(ElementXml("F", "Frame", "NULL") + ElementXml("Spare", "StaticText", "F") +
                              ElementXml("P", "Panel", "F", more)));
        Panel* panel = Window<Panel>("P");
        panel->SetSize(panelSize);
        // A 24-bit bitmap has no alpha, so pixels compare by their red, green and blue alone.
        wxBitmap bitmap(panelSize.GetWidth(), panelSize.GetHeight(), 24);
        {
            // The device context is closed at the end of this block, before the bitmap is
            // converted below.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(kUntouched));
            dc.Clear();
            // Only the panel's background step is drawn, straight into the memory context.
            panel->DrawBackground(dc);
        }
        // The windows are removed before returning, so the next call can make F, Spare and P
        // again.
        guitest::DestroyTopLevelWindows();
        return bitmap.ConvertToImage();
    }

    static wxColour At(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
};

TEST_F(PicturesTest, APictureSitsInTheCornerWithTheBackgroundColourAroundIt)
{
    const struct {
        const char* name;
        int pictureWidth, pictureHeight;
        std::vector<std::pair<wxPoint, wxColour>> pixels;
    } cases[] = {
        {"smaller than the panel", 100, 50,
         {{{0, 0}, kPicture}, {{99, 49}, kPicture}, {{100, 0}, kBackground}, {{299, 199}, kBackground},
          {{0, 50}, kBackground}, {{99, 199}, kBackground}}},
        {"wider but lower: cut at the edge", 400, 50,
         {{{0, 0}, kPicture}, {{299, 49}, kPicture}, {{0, 50}, kBackground}, {{299, 199}, kBackground}}},
        {"no picture: all background", 0, 0, {{{0, 0}, kBackground}, {{299, 199}, kBackground}}},
    };
    // Each panel is 300 by 200: a 100 by 50 picture covers 0..99 by 0..49 with background around
    // it, a 400-wide picture is cut at x 299, and with no picture every pixel is background.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string picture;
        if (c.pictureWidth) {
            // The file name comes from the case name's first five letters, so each case writes a
            // file of its own.
            picture = dir / (std::string(c.name).substr(0, 5) + ".png");
            WritePicture(picture, c.pictureWidth, c.pictureHeight, wxBITMAP_TYPE_PNG);
        }
        const wxImage drawn = Draw(picture, wxSize(300, 200));
        for (const auto& pixel : c.pixels)
            EXPECT_EQ(pixel.second, At(drawn, pixel.first.x, pixel.first.y))
                << pixel.first.x << "," << pixel.first.y;
    }
}

TEST_F(PicturesTest, MaskedPixelsOfThePictureAreNotDrawn)
{
    wxImage image(40, 20);
    image.SetRGB(wxRect(0, 0, 40, 20), kPicture.Red(), kPicture.Green(), kPicture.Blue());
    // The left 10 columns get the mask colour.
    image.SetRGB(wxRect(0, 0, 10, 20), 255, 0, 255);
    image.SetMaskColour(255, 0, 255);
    const std::string path = dir / "masked.png";
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    const wxImage drawn = Draw(path, wxSize(100, 100));
    // A masked pixel stays kUntouched, so the background colour is painted only around the
    // picture, not under it.
    EXPECT_EQ(kUntouched, At(drawn, 5, 10));
    EXPECT_EQ(kPicture, At(drawn, 15, 10));
    EXPECT_EQ(kBackground, At(drawn, 50, 10));
}

TEST_F(PicturesTest, APictureThatCannotBeReadKeepsThePreviousOne)
{
    const std::string good = dir / "good.bmp";
    WritePicture(good, 30, 30, wxBITMAP_TYPE_BMP);
    TempDir::WriteFile(dir / "broken.png", "not a picture");
    ASSERT_TRUE(ParseRoot(ElementXml("F", "Frame", "NULL") + ElementXml("P", "Panel", "F", "<Image>" + good + "</Image>")));
    Panel* panel = Window<Panel>("P");
    const wxBitmap* before = panel->GetBackgroundPicture();
    ASSERT_NE(nullptr, before);
    EXPECT_EQ(30, before->GetWidth());
    // Neither a file that is not a picture nor a missing file replaces the picture already loaded.
    panel->SetImage(wxString::FromUTF8(dir / "broken.png"));
    panel->SetImage(wxString::FromUTF8(dir / "missing.png"));
    // The same bitmap pointer shows the earlier picture object is kept as it was.
    EXPECT_EQ(before, panel->GetBackgroundPicture());
    // The toolkit's loader says why; the program adds nothing of its own.
    EXPECT_FALSE(toolkitLog.messages.empty());
    EXPECT_EQ(Lines{}, sink.lines);
}

// A frame takes its icon from an .ico file only; a PNG leaves the frame without an icon, and a
// static text ignores its Image, all without any report line.
TEST_F(PicturesTest, AFrameTakesItsIconFromAnIconFileOnly)
{
    const std::string icon = dir / "app.ico";
    const std::string png = dir / "app.png";
    WritePicture(icon, 32, 32, wxBITMAP_TYPE_ICO);
    WritePicture(png, 32, 32, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(ParseRoot(ElementXml("WithIcon", "Frame", "NULL", "<Image>" + icon + "</Image>") +
                          ElementXml("WithPng", "Frame", "NULL", "<Image>" + png + "</Image>") +
                          ElementXml("Text", "StaticText", "WithIcon", "<Image>" + png + "</Image>")));
    EXPECT_TRUE(Window<Frame>("WithIcon")->GetIcon().IsOk());
    EXPECT_EQ(32, Window<Frame>("WithIcon")->GetIcon().GetWidth());
    EXPECT_FALSE(Window<Frame>("WithPng")->GetIcon().IsOk());
    EXPECT_EQ(Lines{}, sink.lines);
}
