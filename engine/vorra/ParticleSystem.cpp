/*
 * Simulates particles in y-up layer coordinates and turns them into textured quads. Update emits
 * new particles, steps the living ones and then removes the dead; Draw changes nothing. Emit fixes
 * a particle's random values and its rates of change at birth, while gravity is read from the
 * settings at every step. Each system has its own generator, so the same seed, settings and
 * sequence of calls repeat the same effect.
 */
#include "vorra/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vorra/Texture.h"

namespace vorra {

namespace {

std::uint32_t seedBase = 1;
std::uint32_t seedCount = 0;

constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

}  // namespace

void ParticleSystem::SetSeedBase(std::uint32_t seed) {
    seedBase = seed;
    seedCount = 0;
}

// With base 1 the systems get seeds 1, 2, 3 and so on; setting the base again restarts the count.
std::uint32_t ParticleSystem::NextSeed() {
    return seedBase + seedCount++;
}

ParticleSystem::ParticleSystem(std::uint32_t seed) : rng(seed) {}

// The generator yields 0 to 4294967295, so both -1 and 1 can occur. The arithmetic is in double
// because a float cannot hold every 32-bit value.
float ParticleSystem::Random11() {
    return static_cast<float>(static_cast<double>(rng()) / 4294967295.0 * 2.0 - 1.0);
}

void ParticleSystem::Reset() {
    active = true;
    elapsed = 0;
    particles.clear();
}

// Clearing the emission counter keeps a leftover fraction from reaching a later restart. Reset is
// what makes the system emit again.
void ParticleSystem::Stop() {
    active = false;
    elapsed = settings.duration;
    emitCounter = 0;
}

void ParticleSystem::Emit(SDL_FPoint frameOrigin) {
    const Settings& s = settings;
    Particle p{};
    p.originX = frameOrigin.x;
    p.originY = frameOrigin.y;
    p.x = static_cast<float>(s.sourceX + s.sourceVarX * Random11());
    // Negated because the source position is given y-down; Draw negates y again, so a sourceY of
    // 50 ends up 50 pixels below the layer's top.
    p.y = -static_cast<float>(s.sourceY + s.sourceVarY * Random11());
    p.life = std::max(0.0f, static_cast<float>(s.life + s.lifeVar * Random11()));
    // The floor keeps the rates below finite for a life of 0; such a particle is still removed in
    // the update that emits it.
    const float life = std::max(p.life, 1e-6f);

    // Braced initialisers are evaluated left to right, so the order of the random draws is fixed.
    const auto colorAt = [&](const ColorF& c, const ColorF& v) {
        return ColorF{Clamp01(c.r + v.r * Random11()), Clamp01(c.g + v.g * Random11()),
                      Clamp01(c.b + v.b * Random11()), Clamp01(c.a + v.a * Random11())};
    };
    p.color = colorAt(s.startColor, s.startColorVar);
    const ColorF end = colorAt(s.endColor, s.endColorVar);
    p.deltaColor = ColorF{(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                          (end.a - p.color.a) / life};

    p.size = std::max(0.0f, static_cast<float>(s.startSize + s.startSizeVar * Random11()));
    // Compares with the start size after its variation, so the particle's size stays constant; no
    // random number is drawn in this case.
    const float endSize = s.endSize == SIZE_EQUAL_TO_START
                              ? p.size
                              : std::max(0.0f, static_cast<float>(s.endSize + s.endSizeVar * Random11()));
    p.deltaSize = (endSize - p.size) / life;
    p.spin = static_cast<float>(s.startSpin + s.startSpinVar * Random11());
    p.deltaSpin = (static_cast<float>(s.endSpin + s.endSpinVar * Random11()) - p.spin) / life;

    const float direction = static_cast<float>(s.angle + s.angleVar * Random11()) * DEG;
    if (s.emitterMode == GRAVITY) {
        const float speed = static_cast<float>(s.speed + s.speedVar * Random11());
        p.vx = std::cos(direction) * speed;
        p.vy = std::sin(direction) * speed;
        p.radialAccel = static_cast<float>(s.radialAccel + s.radialAccelVar * Random11());
        p.tangentialAccel = static_cast<float>(s.tangentialAccel + s.tangentialAccelVar * Random11());
    } else {
        p.cx = p.x;
        p.cy = p.y;
        p.radius = static_cast<float>(s.startRadius + s.startRadiusVar * Random11());
        const float endRadius = static_cast<float>(s.endRadius + s.endRadiusVar * Random11());
        p.deltaRadius = (endRadius - p.radius) / life;
        p.angle = direction;
        // Holds radians per second despite its name, because Step adds it to an angle in radians.
        p.degreesPerSecond = static_cast<float>(s.rotatePerSecond + s.rotatePerSecondVar * Random11()) * DEG;
    }
    particles.push_back(p);
}

// Moves one particle by dt. Emit fills only the motion fields of the current emitter mode and
// leaves the others at zero, so the mode must stay the same while particles are alive.
void ParticleSystem::Step(Particle& p, float dt) const {
    if (settings.emitterMode == GRAVITY) {
        float rx = 0, ry = 0;
        const float len = std::hypot(p.x, p.y);
        // The radial direction points away from the layer's top-left corner. At that exact point
        // there is none, so radial and tangential acceleration are both zero.
        if (len > 0) {
            rx = p.x / len;
            ry = p.y / len;
        }
        const float tx = -ry * p.tangentialAccel, ty = rx * p.tangentialAccel;
        p.vx += (rx * p.radialAccel + tx + static_cast<float>(settings.gravityX)) * dt;
        p.vy += (ry * p.radialAccel + ty + static_cast<float>(settings.gravityY)) * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The minus signs put angle 0 to the left of the centre.
        p.x = p.cx - std::cos(p.angle) * p.radius;
        p.y = p.cy - std::sin(p.angle) * p.radius;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.spin += p.deltaSpin * dt;
}

void ParticleSystem::Update(float dt, SDL_FPoint frameOrigin) {
    const Settings& s = settings;
    const auto capacity = static_cast<std::size_t>(std::max(0, s.totalParticles));
    if (active && s.emissionRate > 0) {
        // Seconds per particle. At 10 per second a dt of 0.25 emits two particles and leaves about
        // 0.05 in the counter for the next update.
        const double rate = 1.0 / s.emissionRate;
        // No time is added while the system is full, so a long wait does not build up a burst.
        if (particles.size() < capacity) emitCounter += dt;
        while (particles.size() < capacity && emitCounter > rate) {
            Emit(frameOrigin);
            emitCounter -= rate;
        }
        elapsed += dt;
        if (s.duration != DURATION_INFINITY && elapsed > s.duration) Stop();
    }
    // Particles emitted just above are also aged and stepped by the whole dt.
    for (Particle& p : particles) {
        p.life -= dt;
        if (p.life > 0) Step(p, dt);
    }
    std::erase_if(particles, [](const Particle& p) { return p.life <= 0; });
}

void ParticleSystem::Draw(DrawList& out, const Affine& toFrame, Texture* texture, SDL_FRect uv,
                          std::uint8_t opacity) const {
    if (texture == nullptr || opacity == 0) return;
    const SDL_FPoint origin = toFrame.Apply(0, 0);
    const SDL_FPoint tex[4] = {
        {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    const Blend blend = settings.additive ? Blend::Additive : Blend::Normal;
    const bool free = settings.positionType == FREE;
    for (const Particle& p : particles) {
        const float half = p.size / 2;
        if (half <= 0) continue;
        // The simulation's y-up position becomes y-down here, as the layer's transform expects.
        const Affine local = Affine::Translate(p.x, -p.y) * Affine::RotateDegrees(p.spin);
        Affine m = toFrame * local;
        // Cancels the layer's movement since emission: born with the origin at x 100 and drawn
        // with it at 130, the particle shifts by -30. Only the translation is undone; the layer's
        // current rotation still applies. The other two position types both follow the layer.
        if (free) {
            m.tx += p.originX - origin.x;
            m.ty += p.originY - origin.y;
        }
        const SDL_FPoint corners[4] = {m.Apply(-half, -half), m.Apply(half, -half), m.Apply(half, half),
                                       m.Apply(-half, half)};
        const Rgba color{Byte(p.color.r), Byte(p.color.g), Byte(p.color.b),
                         static_cast<std::uint8_t>(Byte(p.color.a) * opacity / 255)};
        out.Quad(texture, blend, corners, tex, color);
    }
}

}  // namespace vorra
