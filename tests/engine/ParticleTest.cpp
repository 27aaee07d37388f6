/*
 * Runs particle systems through simulated time and checks how many particles live, where they are
 * and what reaches the frame. Most tests load the burst settings into a node, attach it to the
 * root and step the engine in 60ths of a second; the last one updates a bare system without a
 * node. Counts follow from emission rate, particle limit and lifetime, so a change to the shared
 * settings shifts the times at which the tests look.
 */
#include "EngineFixture.h"
#include "vorra/ParticleNode.h"

namespace vorra::testing {
namespace {

class ParticleTest : public EngineTest {
protected:
    // The burst shown when a level is won.
    static void LevelWon(ParticleSystem& p, float base) {
        // At 200 per second the limit of 40 is reached after 0.2 s, and with a life of 2 s the
        // last particle dies at about 2.2 s. A base of 800 gives a speed of 400 and start sizes
        // around 40, varied by 20.
        ParticleSystem::Settings& s = p.Config();
        s.duration = 1;
        s.emitterMode = ParticleSystem::GRAVITY;
        s.speed = base / 2;
        s.angle = 90;
        s.angleVar = 360;
        s.life = 2;
        s.startSize = base / 20;
        s.startSizeVar = base / 40;
        s.endSize = ParticleSystem::SIZE_EQUAL_TO_START;
        s.totalParticles = 40;
        s.emissionRate = 200;
        s.startColor = ColorF::FromBytes(255, 255, 255, 255);
        s.endColor = ColorF::FromBytes(0, 0, 0, 255);
        s.additive = true;
    }
    void Run(double seconds) {
        // Rounds to whole frames: 0.25 s makes 15 and 0.85 s makes 51. Without the added half, a
        // product just below 51 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            Step(1.0 / 60);
    }
};

TEST_F(ParticleTest, LevelWonBurstEmitsFortyThenDrains) {
    ParticleNode node;
    LevelWon(node.System(), 800);
    root.AddChild(&node, 0);
    Run(0.25);
    EXPECT_EQ(node.System().ParticleCount(), 40);
    Run(0.85);  // 1.1 s: the duration is over
    EXPECT_FALSE(node.System().IsActive());
    // The end of the duration stops the emission but does not touch the living particles.
    EXPECT_EQ(node.System().ParticleCount(), 40);
    Run(1.0);  // 2.1 s
    // The oldest particles have passed their 2 s by now, while those emitted up to 0.2 s later are
    // still alive.
    EXPECT_GT(node.System().ParticleCount(), 0);
    Run(0.25);  // 2.35 s: the last one died at about 2.2 s
    EXPECT_EQ(node.System().ParticleCount(), 0);
}

TEST_F(ParticleTest, ResetKillsAndRestartsStopDrains) {
    ParticleNode node;
    LevelWon(node.System(), 800);
    // With an endless duration, it is `Stop` and not the passing of time that ends the emission.
    node.System().Config().duration = ParticleSystem::DURATION_INFINITY;
    root.AddChild(&node, 0);
    Run(0.5);
    ASSERT_EQ(node.System().ParticleCount(), 40);
    node.System().Reset();
    // `Reset` clears the particles at once but leaves the system active, so it fills up again from
    // zero.
    EXPECT_EQ(node.System().ParticleCount(), 0);
    EXPECT_TRUE(node.System().IsActive());
    Run(0.1);
    EXPECT_GT(node.System().ParticleCount(), 0);
    Run(0.5);
    node.System().Stop();
    EXPECT_FALSE(node.System().IsActive());
    const int living = node.System().ParticleCount();
    Run(0.5);
    EXPECT_EQ(node.System().ParticleCount(), living);  // none dies before 2 s, none is added
    Run(2.0);
    EXPECT_EQ(node.System().ParticleCount(), 0);
}

// The first half second passes without a parent and emits nothing. Once attached, the node fills
// to 40 although it is invisible, so being in the tree matters and visibility does not.
TEST_F(ParticleTest, ParticlesAdvanceOnlyWhileAttached) {
    ParticleNode node;
    LevelWon(node.System(), 800);
    Run(0.5);
    EXPECT_EQ(node.System().ParticleCount(), 0);
    root.AddChild(&node, 0);
    node.SetVisible(false);
    Run(0.5);
    EXPECT_EQ(node.System().ParticleCount(), 40);
}

TEST_F(ParticleTest, GravityYAboveZeroAndAngleNinetyPointUpTheScreen) {
    ParticleNode node;
    ParticleSystem::Settings& s = node.System().Config();
    s.sourceX = 100;
    s.sourceY = 150;  // layer pixels, y-down
    s.angle = 90;
    s.speed = 100;
    s.life = 10;
    // One particle with a life of 10 s means that index 0 is the same particle in both readings.
    // The high rate brings it out within the first 0.01 s step.
    s.totalParticles = 1;
    s.emissionRate = 1000;
    root.AddChild(&node, 0);
    Step(0.01);
    ASSERT_EQ(node.System().ParticleCount(), 1);
    // The system stores y pointing up, so the sign is turned to compare in frame direction. At
    // speed 100 the half second moves the particle about 50 pixels, more than the 40 asked for.
    const float startY = -node.System().Particles()[0].y;
    Run(0.5);
    const float laterY = -node.System().Particles()[0].y;  // back to y-down
    EXPECT_LT(laterY, startY - 40);
    EXPECT_NEAR(node.System().Particles()[0].x, 100, 0.01);
}

TEST_F(ParticleTest, DrawsAdditiveQuadsOnlyWithAnImage) {
    ParticleNode node;
    LevelWon(node.System(), 800);
    node.System().Config().sourceX = 100;
    node.System().Config().sourceY = 100;
    // Without speed the particles stay at the source, so the pixel at (100,100) is sure to be
    // covered once there is an image.
    node.System().Config().speed = 0;
    root.AddChild(&node, 0);
    Run(0.25);
    Frame();
    EXPECT_EQ(engine().LastDrawCalls(), 0);
    Bitmap white(4, 4);
    for (auto& v : white.rgba)
        v = 255;
    node.SetImage(Texture::FromBitmap(std::move(white)));
    const Bitmap f = Frame();
    // The 40 particles share one texture and go out in a single call.
    EXPECT_EQ(engine().LastDrawCalls(), 1);
    EXPECT_FALSE(IsBlack(At(f, 100, 100)));
}

// The layer moves after the particles were emitted (and before any frame was drawn): free particles stay
// where they were emitted, relative ones move with the layer.
TEST_F(ParticleTest, FreeParticlesStayWhereTheyWereEmittedWhenTheLayerMoves) {
    struct Case {
        int positionType;
        int litX, darkX;
    };
    // The layer moves 80 pixels to the right, so a source at 50 shows up at 130 if its particles
    // follow and at 50 if they do not. Each kind must be dark where the other is lit.
    for (const Case c : {Case{ParticleSystem::FREE, 50, 130}, Case{ParticleSystem::RELATIVE, 130, 50}}) {
        ParticleNode node;
        LevelWon(node.System(), 800);
        ParticleSystem::Settings& s = node.System().Config();
        s.positionType = c.positionType;
        s.sourceX = 50;
        s.sourceY = 100;
        s.speed = 0;
        Bitmap white(4, 4);
        for (auto& v : white.rgba)
            v = 255;
        node.SetImage(Texture::FromBitmap(std::move(white)));
        // Centred at 100 with a size of 200, the layer starts at the frame's corner, so the source
        // position equals frame pixels before the move.
        node.SetCenter(100, 100);
        node.SetSize(200, 200);
        root.AddChild(&node, 0);
        Run(0.1);
        node.SetCenter(180, 100);
        const Bitmap f = Frame();
        EXPECT_FALSE(IsBlack(At(f, c.litX, 100))) << c.positionType;
        EXPECT_TRUE(IsBlack(At(f, c.darkX, 100))) << c.positionType;
    }
}

TEST_F(ParticleTest, SameSeedGivesTheSameRun) {
    auto run = [&](std::uint32_t seed) {
        // The system is updated by hand with a fixed step, half a second in total. The settings
        // are the same for each run, so a difference in the last particle's x can come only from
        // the seed.
        ParticleSystem p(seed);
        LevelWon(p, 800);
        for (int i = 0; i < 30; ++i)
            p.Update(1.0f / 60);
        return p.Particles().back().x;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace vorra::testing
