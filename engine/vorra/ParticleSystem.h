// The emitter and simulation behind the particle backend: bursts of particles that fly, fade and fall.
// Positions are in the layer's pixels; internally the simulation is y-up from the layer's top-left, so that
// angle 90 and a positive gravity y point up the screen.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "vorra/DrawList.h"

namespace vorra {

struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
    static ColorF FromBytes(int r, int g, int b, int a) {
        return ColorF{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

class ParticleSystem {
public:
    enum EmitterMode { GRAVITY = 0, RADIUS = 1 };
    enum PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr double DURATION_INFINITY = -1;
    static constexpr double SIZE_EQUAL_TO_START = -1;

    // Every property, stored as given, so the backend's getters read back exactly what was set.
    struct Settings {
        double duration = DURATION_INFINITY;
        double sourceX = 0, sourceY = 0, sourceVarX = 0, sourceVarY = 0;
        double life = 0, lifeVar = 0;
        double angle = 0, angleVar = 0;  // degrees, 90 = up
        double gravityX = 0, gravityY = 0;
        double speed = 0, speedVar = 0;
        double tangentialAccel = 0, tangentialAccelVar = 0;
        double radialAccel = 0, radialAccelVar = 0;
        double startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
        double rotatePerSecond = 0, rotatePerSecondVar = 0;
        double startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;
        double startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
        ColorF startColor, startColorVar, endColor, endColorVar;
        double emissionRate = 0;
        int totalParticles = 0;
        int positionType = FREE;
        int emitterMode = GRAVITY;
        bool additive = false;
    };

    struct Particle {
        float x, y;              // y-up, from the layer's top-left
        float originX, originY;  // the layer's frame position at emission (free particles stay put)
        ColorF color, deltaColor;
        float size, deltaSize;
        float spin, deltaSpin;
        float life;
        float vx, vy, radialAccel, tangentialAccel;                  // gravity mode
        float angle, degreesPerSecond, radius, deltaRadius, cx, cy;  // radius mode
    };

    explicit ParticleSystem(std::uint32_t seed);

    Settings& Config() { return settings; }
    const Settings& Config() const { return settings; }

    // frameOrigin: where the layer's top-left is in the frame now; new particles remember it.
    void Update(float dt, SDL_FPoint frameOrigin = SDL_FPoint{0, 0});
    void Reset();  // active again, elapsed 0, every live particle killed
    void Stop();   // no more emission; living particles finish
    bool IsActive() const { return active; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }

    // Quads through the transform; free particles are shifted back to where the layer was at their emission.
    void Draw(DrawList& out, const Affine& toFrame, Texture* texture, SDL_FRect uv,
              std::uint8_t opacity) const;

    static void SetSeedBase(std::uint32_t seed);  // seeds of the systems created afterwards
    static std::uint32_t NextSeed();

private:
    float Random11();  // uniform in [-1, 1]
    void Emit(SDL_FPoint frameOrigin);
    void Step(Particle& p, float dt) const;

    Settings settings;
    std::vector<Particle> particles;
    std::mt19937 rng;
    bool active = true;
    double elapsed = 0;
    double emitCounter = 0;
};

}  // namespace vorra
