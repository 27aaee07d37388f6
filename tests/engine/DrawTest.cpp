/*
 * Checks which pixels survive clipping and how many draw calls a frame takes. The clip tests put
 * an oversized white rectangle under one or two clipping nodes and probe pixels on either side of
 * the expected edges, where black means nothing was drawn. The batch tests build sprites that
 * share or change render state and read the engine's draw call count after a frame. Nodes are
 * attached by address and owned by the test, so they have to live until the frame is drawn.
 */
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "vorra/RectNode.h"
#include "vorra/SpriteNode.h"

namespace vorra::testing {
namespace {

using ClipTest = EngineTest;
using BatchTest = EngineTest;

// White makes any covered pixel differ from the black frame, which is what the `IsBlack` probes
// rely on.
void Fill(RectNode& n, float left, float top, float w, float h) {
    n.SetColor(255, 255, 255, 255);
    n.SetCenter(left + w / 2, top + h / 2);
    n.SetSize(w, h);
}

// Positions count from the parent's top-left corner, which is why a box at 40 inside a parent at
// 20 ends up at 60 in the frame.
void Box(Node& n, float left, float top, float w, float h) {
    n.SetCenter(left + w / 2, top + h / 2);
    n.SetSize(w, h);
}

// The outer clip spans 20 to 120 and the inner one 60 to 160, so 60 to 120 remains. Pixel 119 is
// the last one lit and 120 the first one dark.
TEST_F(ClipTest, NestedClipsIntersect) {
    Node outer, inner;
    Box(outer, 20, 20, 100, 100);
    outer.SetClipChildren(true);
    Box(inner, 40, 40, 100, 100);  // (60,60)-(160,160) in the frame
    inner.SetClipChildren(true);
    RectNode fill;
    Fill(fill, -100, -100, 400, 400);
    inner.AddChild(&fill, 0);
    outer.AddChild(&inner, 0);
    root.AddChild(&outer, 0);
    const Bitmap f = Frame();
    EXPECT_FALSE(IsBlack(At(f, 60, 60)));
    EXPECT_FALSE(IsBlack(At(f, 119, 119)));
    EXPECT_TRUE(IsBlack(At(f, 59, 80)));    // outside the inner clip
    EXPECT_TRUE(IsBlack(At(f, 120, 100)));  // outside the outer clip
}

TEST_F(ClipTest, OuterClipStillHoldsAfterAnInnerSubtree) {
    Node outer, inner;
    Box(outer, 0, 0, 50, 50);
    outer.SetClipChildren(true);
    Box(inner, 0, 0, 20, 20);
    inner.SetClipChildren(true);
    RectNode inside, after;
    Fill(inside, 0, 0, 20, 20);
    // Drawn after the inner subtree because of its higher z. Pixel (40,40) is lit only if the clip
    // has grown back from 20 to 50, and (60,60) stays dark only if the outer clip is still in
    // force.
    Fill(after, 0, 0, 150, 150);
    inner.AddChild(&inside, 0);
    outer.AddChild(&inner, 0);
    outer.AddChild(&after, 1);
    root.AddChild(&outer, 0);
    const Bitmap f = Frame();
    EXPECT_FALSE(IsBlack(At(f, 40, 40)));
    EXPECT_TRUE(IsBlack(At(f, 60, 60)));
}

TEST_F(ClipTest, EmptyClipSkipsTheSubtree) {
    Node clip;
    Box(clip, 10, 10, 0, 50);  // a progress bar at position 0
    clip.SetClipChildren(true);
    RectNode fill;
    Fill(fill, 0, 0, 100, 100);
    clip.AddChild(&fill, 0);
    root.AddChild(&clip, 0);
    const Bitmap f = Frame();
    EXPECT_TRUE(IsBlack(At(f, 10, 10)));
    EXPECT_TRUE(IsBlack(At(f, 50, 50)));
    // The subtree is not merely cut away pixel by pixel: no draw call is made for it at all.
    EXPECT_EQ(engine().LastDrawCalls(), 0);
}

// The clip covers x 50 to 150 and y 50 to 70. Turned by 90 degrees it would cover x 90 to 110 and
// y 10 to 110, so the two lit pixels would fall outside it and the two dark ones inside.
TEST_F(ClipTest, ClipIgnoresRotation) {
    Node clip;
    Box(clip, 50, 50, 100, 20);
    clip.SetClipChildren(true);
    clip.SetRotation(90);  // the children turn, the clip rectangle does not
    RectNode fill;
    Fill(fill, -200, -200, 500, 500);
    clip.AddChild(&fill, 0);
    root.AddChild(&clip, 0);
    const Bitmap f = Frame();
    EXPECT_FALSE(IsBlack(At(f, 55, 55)));
    EXPECT_FALSE(IsBlack(At(f, 145, 65)));
    EXPECT_TRUE(IsBlack(At(f, 100, 45)));
    EXPECT_TRUE(IsBlack(At(f, 100, 75)));
}

TEST_F(ClipTest, EdgesRoundToTheNearestPixel) {
    Node clip;
    Box(clip, 10.5f, 0, 20.0f, 50);  // edges 10.5 and 30.5 round to 11 and 31
    clip.SetClipChildren(true);
    RectNode fill;
    Fill(fill, -100, -100, 400, 400);
    clip.AddChild(&fill, 0);
    root.AddChild(&clip, 0);
    const Bitmap f = Frame();
    // The probes sit on both sides of each edge: 11 to 30 are lit, which is still 20 pixels wide.
    EXPECT_TRUE(IsBlack(At(f, 10, 10)));
    EXPECT_FALSE(IsBlack(At(f, 11, 10)));
    EXPECT_FALSE(IsBlack(At(f, 30, 10)));
    EXPECT_TRUE(IsBlack(At(f, 31, 10)));
}

TexturePtr Checker(int size) {
    Bitmap b(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = b.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0);
            p[1] = 128;
            p[2] = 64;
            p[3] = 255;
        }
    }
    return Texture::FromBitmap(std::move(b));
}

// Source rectangle, rotation and z differ between the sprites, and none of these may split the
// batch. What they share is the texture, the blend mode and the clip.
TEST_F(BatchTest, SpritesOnOneTextureMakeOneDrawCall) {
    const TexturePtr sheet = Checker(64);
    std::vector<std::unique_ptr<SpriteNode>> sprites;
    for (int i = 0; i < 2000; ++i) {
        auto s = std::make_unique<SpriteNode>();
        // The source column runs from 0 to 56 in steps of 8, so each 8-pixel cell stays inside the
        // 64-pixel sheet.
        s->SetTexture(sheet, static_cast<float>(i % 8) * 8, 0, 8, 8);
        Box(*s, static_cast<float>(i % 190), static_cast<float>(i % 170), 10, 10);
        s->SetRotation(static_cast<float>(i % 7));
        root.AddChild(s.get(), i % 3);
        sprites.push_back(std::move(s));
    }
    Frame();
    EXPECT_EQ(engine().LastDrawCalls(), 1);
}

// The z values fix the drawing order. Going from s1 to s2 changes the texture and from s2 to s3
// only the blend mode, so three sprites need three calls.
TEST_F(BatchTest, TextureBlendOrClipChangesFlush) {
    const TexturePtr a = Checker(8), b = Checker(8);
    SpriteNode s1, s2, s3;
    for (SpriteNode* s : {&s1, &s2, &s3})
        Box(*s, 0, 0, 8, 8);
    s1.SetTexture(a);
    s2.SetTexture(b);
    s3.SetTexture(b);
    s3.SetBlend(Blend::Additive);
    root.AddChild(&s1, 0);
    root.AddChild(&s2, 1);
    root.AddChild(&s3, 2);
    Frame();
    EXPECT_EQ(engine().LastDrawCalls(), 3);
    Node clip;
    Box(clip, 0, 0, 50, 50);
    clip.SetClipChildren(true);
    root.AddChild(&clip, 3);
    RectNode r;
    Fill(r, 0, 0, 5, 5);
    clip.AddChild(&r, 0);
    Frame();
    // The rectangle under the clip adds one call to the three from before; the clip node itself
    // adds none.
    EXPECT_EQ(engine().LastDrawCalls(), 4);
}

}  // namespace
}  // namespace vorra::testing
