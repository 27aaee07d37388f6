/*
 * Draws a table of small scenes in two ways and compares the frames byte by byte. Each case's
 * build function adds sprites, filled rectangles or a clipping node through the fixture's helpers,
 * which keep the created nodes alive in one list. The loop puts an opaque background under the
 * scene, draws it with direct blits on and then off, and checks both the pixels and the number of
 * blits taken. The cases share one root and one clip node, so the scene has to be taken apart
 * before the next case is built.
 */
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "vorra/RectNode.h"
#include "vorra/SpriteNode.h"

namespace vorra::testing {
namespace {

// Every alpha value and odd sizes (rows not a multiple of the vector width).
TexturePtr Ramp() {
    // The factors fit the size: 36 × 7 and 28 × 9 both give 252, and 200 - 36 gives 164, so no
    // colour channel wraps around.
    Bitmap b(37, 29);
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            std::uint8_t* p = b.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 9);
            p[2] = static_cast<std::uint8_t>(200 - x);
            // The first 8 columns switch by row between alpha 0 (even y) and 255 (odd y). The
            // others step through mixed values: x = 8, y = 0 gives 232, and x = 9, y = 1 gives 274
            // % 256 = 18.
            p[3] = static_cast<std::uint8_t>(x < 8 ? 255 * (y % 2) : (x * 29 + y * 13) % 256);
        }
    }
    return Texture::FromBitmap(std::move(b));
}

// Nodes are placed by their centre, so the corner is converted: left 10 and width 37 give a centre
// of 28.5. An odd size thus has a half-pixel centre while its edges still lie on whole pixels.
void Box(Node& n, float left, float top, float w, float h) {
    n.SetCenter(left + w / 2, top + h / 2);
    n.SetSize(w, h);
}

// A scene drawn once blended straight into the frame and once through SDL alone: the two frames are the same
// to the bit, and the fast path really ran.
class BlitTest : public EngineTest {
public:
    struct Case {
        const char* name;
        std::function<void(BlitTest&)> build;
        int directBlits;  // quads the fast path takes, the background included
    };

    // The source rectangle has the same size as the box, so one texel covers one pixel. Without a
    // parent the sprite goes under the root.
    SpriteNode& Sprite(float left, float top, float w, float h, int z, Node* parent = nullptr) {
        auto s = std::make_unique<SpriteNode>();
        s->SetTexture(ramp, 0, 0, w, h);
        Box(*s, left, top, w, h);
        (parent != nullptr ? *parent : root).AddChild(s.get(), z);
        // Moving the pointer into the list does not move the node itself, so the child registered
        // above and the returned reference stay valid when the vector grows.
        nodes.push_back(std::move(s));
        return static_cast<SpriteNode&>(*nodes.back());
    }
    // The ramp's top-left srcW × srcH texels stretched or squeezed over the box: SDL draws it.
    SpriteNode& Scaled(float left, float top, float w, float h, int srcW, int srcH, int z,
                       Node* parent = nullptr) {
        SpriteNode& s = Sprite(left, top, w, h, z, parent);
        // Replaces the one-to-one source rectangle set by `Sprite`, so box and source now differ
        // in size.
        s.SetTexture(ramp, 0, 0, static_cast<float>(srcW), static_cast<float>(srcH));
        return s;
    }
    RectNode& Rect(float left, float top, float w, float h, Rgba c, int z) {
        auto r = std::make_unique<RectNode>();
        r->SetColor(c.r, c.g, c.b, c.a);
        Box(*r, left, top, w, h);
        root.AddChild(r.get(), z);
        nodes.push_back(std::move(r));
        return static_cast<RectNode&>(*nodes.back());
    }

    // The clip node is a member of the fixture and not part of `nodes`, so the test loop has to
    // detach it separately. It sits at z 1, above the background at 0.
    Node& Clip(float left, float top, float w, float h) {
        Box(clip, left, top, w, h);
        clip.SetClipChildren(true);
        root.AddChild(&clip, 1);
        return clip;
    }

    // Returns the largest gap in any byte, alpha included. The bytes are widened to int before
    // subtracting, so the difference may be negative. Both bitmaps must have the same size,
    // because the loop runs over the first one's length.
    static int MaxChannelDifference(const Bitmap& a, const Bitmap& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
        return worst;
    }

    TexturePtr ramp = Ramp();
    Node clip;
    std::vector<std::unique_ptr<Node>> nodes;
};

TEST_F(BlitTest, DirectBlendingGivesSdlsFrameToTheBit) {
    const Case cases[] = {
        {"sprite", [](BlitTest& t) { t.Sprite(10, 12, 37, 29, 1); }, 2},
        {"tinted translucent sprite",
         [](BlitTest& t) {
             SpriteNode& s = t.Sprite(10, 12, 37, 29, 1);
             s.SetTint(200, 90, 255);
             s.SetOpacity(140);
         },
         2},
        {"sub-rectangle of odd width", [](BlitTest& t) { t.Sprite(50, 60, 13, 7, 1); }, 2},
        {"fills",
         [](BlitTest& t) {
             t.Rect(5, 5, 71, 33, Rgba{250, 20, 90, 77}, 1);
         },
         2},
        {"off the frame's edges",
         [](BlitTest& t) {
             // The first sprite covers x from -11 to 26 and y from -5 to 24, and the second runs
             // past 200 on both axes. Cut at the frame's edge, each still counts as one direct
             // blit.
             t.Sprite(-11, -5, 37, 29, 1);
             t.Sprite(180, 185, 37, 29, 2);
         },
         3},
        {"clipped", [](BlitTest& t) { t.Sprite(0, 0, 37, 29, 0, &t.Clip(20, 20, 23, 17)); }, 2},
        {"between pixels, as texts and stars lie",
         [](BlitTest& t) {
             // Four of the five quads go the direct way: the background, the two unscaled sprites
             // and the rectangle. The scaled sprite is left to SDL.
             t.Sprite(27.667f, 12.3f, 37, 29, 1);
             t.Sprite(80.46666f, 50.73334f, 37, 29, 2);
             t.Scaled(20.25f, 90.5f, 30.5f, 19.75f, 37, 29, 3);
             t.Rect(120.7f, 130.2f, 33.6f, 21.1f, Rgba{250, 20, 90, 77}, 4);
         },
         4},
        {"between pixels across the frame's edges",
         [](BlitTest& t) {
             t.Sprite(-10.5f, -3.25f, 37, 29, 1);
             t.Scaled(-7.75f, 150.5f, 30.5f, 19.75f, 37, 29, 2);
         },
         2},
        {"SDL quads between direct ones keep their order",
         [](BlitTest& t) {
             // The quads overlap, so a wrong order would change pixels. The two rotated ones go
             // through SDL, which leaves the background, three sprites and the last rectangle:
             // five direct blits.
             t.Sprite(30, 30, 37, 29, 1);
             t.Sprite(40, 35, 37, 29, 2).SetRotation(20);
             t.Sprite(40.5f, 50, 37, 29, 3);
             t.Sprite(50, 40, 37, 29, 4);
             t.Rect(45, 45, 20, 20, Rgba{0, 255, 0, 100}, 5).SetRotation(10);
             t.Rect(60, 60, 20, 20, Rgba{255, 255, 0, 100}, 6);
         },
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Covers the whole 200 × 200 frame with opaque colour, so translucent quads have something
        // to blend with. It is the background counted in each case's `directBlits`.
        Rect(0, 0, 200, 200, Rgba{60, 120, 180, 255}, 0);
        c.build(*this);
        engine().SetDirectBlits(true);
        // The blit count describes the latest frame, so it is checked before the second `Frame`
        // call replaces it.
        const Bitmap direct = Frame();
        EXPECT_EQ(engine().LastDirectBlits(), c.directBlits);
        engine().SetDirectBlits(false);
        const Bitmap sdl = Frame();
        EXPECT_EQ(engine().LastDirectBlits(), 0);
        EXPECT_EQ(MaxChannelDifference(direct, sdl), 0);
        // Destroying the nodes also clears them from the scene, and this comes before the clip
        // node is detached. The detaching runs after every case, including those that never
        // attached the clip.
        nodes.clear();
        clip.RemoveFromParent();
    }
}

}  // namespace
}  // namespace vorra::testing
