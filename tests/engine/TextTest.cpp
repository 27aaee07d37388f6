/*
 * Checks that text is measured as it is rendered, and that rendered texts share larger textures,
 * the atlas pages. The fixture sets the resource root to the system's DejaVu folder, so font names
 * are relative to it and those fonts must be installed. Render returns a region, a texture with a
 * position and size inside it, which converts to false on failure. The later tests put such
 * regions into sprites and look at the pixels of a frame.
 */
#include <string>

#include "EngineFixture.h"
#include "vorra/SpriteNode.h"

namespace vorra::testing {
namespace {

class TextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine().Resources().SetRoot("/usr/share/fonts/truetype/dejavu");
    }
};

TEST_F(TextTest, MeasureEqualsTheRenderedSizeInBothFonts) {
    // Accents, Cyrillic and a symbol go beyond plain ASCII. The padded sample has outer spaces,
    // which must count towards the width although they leave no ink.
    const char* samples[] = {"W",      "Level 12",   "Hello, world!", "Ünïcödé ÄÖÜ ß",
                             "Привет", "  padded  ", "1/2 ★"};
    for (const char* font : {".ttf", "DejaVuSerif.ttf"}) {
        for (int px : {9, 22, 31}) {
            for (const char* text : samples) {
                int w = 0, h = 0;
                ASSERT_TRUE(engine().Text().Measure(text, font, px, &w, &h)) << font;
                const TextureRegion t = engine().Text().Render(text, font, px);
                ASSERT_TRUE(t);
                EXPECT_EQ(t.w, w) << font << " " << px << " " << text;
                EXPECT_EQ(t.h, h) << font << " " << px << " " << text;
            }
        }
    }
}

TEST_F(TextTest, EmptyTextMeasuresOneLineHighAndIsNeverRendered) {
    // Starting at -1 shows that Measure really writes both results for an empty text.
    int w = -1, h = -1, lineW = 0, lineH = 0;
    ASSERT_TRUE(engine().Text().Measure("", ".ttf", 22, &w, &h));
    ASSERT_TRUE(engine().Text().Measure("W", ".ttf", 22, &lineW, &lineH));
    EXPECT_EQ(w, 0);
    // An empty label keeps the height of a line, so a layout does not collapse when its text is
    // cleared.
    EXPECT_EQ(h, lineH);
    EXPECT_FALSE(engine().Text().Render("", ".ttf", 22));
}

TEST_F(TextTest, SizesBelowOneCountAsOneAndMissingFontsFail) {
    int w = 0, h = 0, w1 = 0, h1 = 0;
    ASSERT_TRUE(engine().Text().Measure("abc", ".ttf", 0, &w, &h));
    ASSERT_TRUE(engine().Text().Measure("abc", ".ttf", 1, &w1, &h1));
    EXPECT_EQ(w, w1);
    EXPECT_EQ(h, h1);
    EXPECT_FALSE(engine().Text().Measure("abc", "NoSuchFont.ttf", 12, &w, &h));
    EXPECT_FALSE(engine().Text().Render("abc", "NoSuchFont.ttf", 12));
}

TEST_F(TextTest, InvalidUtf8DoesNotCrash) {
    // 0xff and 0xfe never occur in UTF-8, and 0xc3 opens a two-byte sequence that "(" cannot
    // continue.
    const std::string broken = "ab\xff\xfe\xc3(z";
    int w = 0, h = 0;
    EXPECT_TRUE(engine().Text().Measure(broken, ".ttf", 16, &w, &h));
    const TextureRegion t = engine().Text().Render(broken, ".ttf", 16);
    ASSERT_TRUE(t);
    // Measuring and rendering must treat the broken bytes alike, or the sizes would differ.
    EXPECT_EQ(t.w, w);
}

TEST_F(TextTest, ManySizesKeepWorkingThroughTheFontCache) {
    int first = 0, h = 0;
    ASSERT_TRUE(engine().Text().Measure("Sample", ".ttf", 20, &first, &h));
    // Goes through 55 sizes, from 5 to 59. Size 20 must give the same width afterwards, whether
    // its font was kept or had to be opened again.
    for (int px = 5; px < 60; ++px) {
        int w = 0;
        ASSERT_TRUE(engine().Text().Measure("Sample", ".ttf", px, &w, &h));
    }
    int again = 0;
    ASSERT_TRUE(engine().Text().Measure("Sample", ".ttf", 20, &again, &h));
    EXPECT_EQ(again, first);
}

TEST_F(TextTest, TextsShareAtlasPagesWithoutOverlapAndBigTextsStandAlone) {
    const TextureRegion a = engine().Text().Render("first", ".ttf", 20);
    const TextureRegion b = engine().Text().Render("second", ".ttf", 20);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.texture->Width(), TextRenderer::ATLAS_PAGE);
    // The second text may lie to the right of the first or below it, as long as the gap stays
    // free; without a gap, filtering could pick up pixels of a neighbour.
    const bool apart =
        a.x + a.w + TextRenderer::ATLAS_GAP <= b.x || a.y + a.h + TextRenderer::ATLAS_GAP <= b.y;
    EXPECT_TRUE(apart);
    // So many wide letters do not go onto a page; the text gets a texture exactly as wide as
    // itself.
    const TextureRegion big = engine().Text().Render(std::string(120, 'W'), ".ttf", 30);
    ASSERT_TRUE(big);
    EXPECT_NE(big.texture, a.texture);
    EXPECT_EQ(big.texture->Width(), big.w);
}

TEST_F(TextTest, AFullPageStartsAnotherAndTheOldOneStaysWithItsTexts) {
    const TextureRegion first = engine().Text().Render("page one", ".ttf", 40);
    TextureRegion last = first;
    // Adds labels until one lands on another texture. The limit of 1000 ends the loop if that
    // never happens, and the check below then fails.
    for (int i = 0; i < 1000 && last.texture == first.texture; ++i) {
        last = engine().Text().Render("label " + std::to_string(i), ".ttf", 40);
    }
    ASSERT_NE(last.texture, first.texture);
    EXPECT_LE(last.y + last.h, TextRenderer::ATLAS_PAGE);
    std::size_t covered = 0;  // the first text's pixels are still there
    // The region still refers to the old page, so its pixels can be read after a new page was
    // begun. Index 3 is alpha, and more than 100 pixels with ink show that the text was not wiped.
    const Bitmap& page = first.texture->Pixels();
    for (int y = 0; y < static_cast<int>(first.h); ++y) {
        for (int x = 0; x < static_cast<int>(first.w); ++x) {
            covered +=
                page.Pixel(static_cast<int>(first.x) + x, static_cast<int>(first.y) + y)[3] > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(covered, 100u);
}

TEST_F(TextTest, TextRenderedAfterAnUploadIsDrawnToo) {
    SpriteNode one, two;
    one.SetTexture(engine().Text().Render("IIII", ".ttf", 30));
    one.SetFit(SpriteNode::Fit::Natural);
    one.SetCenter(10, 10);
    // With no size of its own the box shrinks to a point, so the text's top-left corner lies at
    // the centre given.
    one.SetSize(0, 0);
    root.AddChild(&one, 0);
    Frame();  // the page is uploaded
    // Rendered after its page went to the graphics side, so the page has to be sent again, or this
    // sprite would show an empty area.
    two.SetTexture(engine().Text().Render("IIII", ".ttf", 30));
    two.SetFit(SpriteNode::Fit::Natural);
    two.SetCenter(100, 100);
    two.SetSize(0, 0);
    root.AddChild(&two, 0);
    const Bitmap f = Frame();
    bool seen = false;
    for (int y = 100; y < 140; ++y) {
        for (int x = 100; x < 160; ++x)
            seen = seen || !IsBlack(At(f, x, y));
    }
    EXPECT_TRUE(seen);
    // Both sprites use the same page, so they are drawn together in one call.
    EXPECT_EQ(engine().LastDrawCalls(), 1);
}

TEST_F(TextTest, TextSpriteIsDrawnUnscaledAndTinted) {
    SpriteNode label;
    label.SetTexture(engine().Text().Render("IIII", ".ttf", 40));
    label.SetFit(SpriteNode::Fit::Natural);
    label.SetTint(255, 0, 0);
    label.SetCenter(250, 250);
    label.SetSize(400, 400);  // top-left at (50, 50); the bigger box must not stretch the text
    root.AddChild(&label, 0);
    const Bitmap f = Frame();
    int red = 0, other = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = At(f, x, y);
            // Soft glyph edges give darker reds, so any red above 0 counts. Green or blue anywhere
            // in the frame would mean that the tint was not applied to every pixel.
            if (c.r > 0 && c.g == 0 && c.b == 0) ++red;
            if (c.g > 0 || c.b > 0) ++other;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace vorra::testing
