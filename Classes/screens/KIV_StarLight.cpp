/*
 * Each frame counts down to the next attempt to make stars, then ages every star in the list. Each
 * star is a pair of sprites over one image, a star and a smaller glow, whose turning and
 * brightness are driven from one StarLightData record. A record starts with a negative age,
 * brightens, fades and is then dropped together with its sprites. Nothing moves unless the owner
 * calls OnFrame.
 */
#include "KIV_StarLight.h"

#include <cmath>
#include <numbers>

#include "KIV_AppConst.h"
#include "KIV_Random.h"

namespace Tintwell {

using namespace Kiv;

namespace {

constexpr double STAR_SPEED = std::numbers::pi / 2;
// Opposite in sign to STAR_SPEED and a third of its size, so the glow turns slowly against the
// star.
constexpr double GLOW_SPEED = -std::numbers::pi / 6;
constexpr double GLOW_SIZE = 0.75;
constexpr double GLOW_ROTATION = std::numbers::pi / 4;
constexpr double MIN_SIZE = 1.5;
constexpr double MAX_SIZE = 3.0;

}  // namespace

StarLight::StarLight(Visual* owner) : Layer(owner) {
    SetTouchTransparentFlag(true);
}

// The count restarts so that stars of a half-made burst are not charged to the new one; the
// running countdown is kept.
void StarLight::SetPeriod(int size, double pause) {
    burstSize = size;
    burstPause = pause;
    burstMade = 0;
}

void StarLight::OnFrame(double dt) {
    if (countdown >= 0) {
        countdown -= dt;
        if (countdown < 0) MakeStars();
    }
    // Animate takes finished stars out of the list, so the loop walks a copy.
    Ptr<Array<StarLightData*>> shown = stars->Copy();
    for (StarLightData* data : *shown)
        Animate(data, dt);
}

void StarLight::MakeStars() {
    // Set before the loop, so that a full field or a failed placement still leaves a new wait; a
    // negative countdown would stop OnFrame from trying again.
    countdown = life * Random::Shared()->GetDouble();
    while (stars->GetCount() < maxCount && CreateImmediately(1)) {
        // Burst progress survives between calls: with bursts of 3, a limit of 5 and 4 stars
        // present, one is made now and the other two as room appears.
        ++burstMade;
        if (burstSize >= 1 && burstMade >= burstSize) {
            burstMade = 0;
            countdown = burstPause;
            return;
        }
    }
}

void StarLight::Animate(StarLightData* data, double dt) {
    data->age += dt;
    if (data->age < 0) return;
    data->star->SetRotation(data->star->GetRotation() + dt * data->starSpeed);
    data->glow->SetRotation(data->glow->GetRotation() + dt * data->glowSpeed);
    if (data->fading) {
        data->starBrightness = std::max(0.0, data->starBrightness - dt);
        data->glowBrightness = std::max(0.0, data->glowBrightness - dt);
    } else {
        // Brightness changes by 1 per second, so the star is full after a second and the glow
        // reaches its lower limit after half of one.
        data->starBrightness = std::min(1.0, data->starBrightness + dt);
        data->glowBrightness = std::min(GLOW_LIMIT, data->glowBrightness + dt);
    }
    data->star->SetTransparency(Brightness(data->starBrightness));
    data->glow->SetTransparency(Brightness(data->glowBrightness));
    if (!data->fading && data->age > life) {
        data->fading = true;
        // From here age measures the fading, which GONE_AFTER ends.
        data->age = 0;
        return;
    }
    if (data->fading && data->age > GONE_AFTER) {
        data->star->RemoveFromParent();
        data->glow->RemoveFromParent();
        stars->Remove(data);
    }
}

int StarLight::Brightness(double value) {
    return static_cast<int>(std::round(value * 255));
}

bool StarLight::CreateImmediately(int n) {
    // Decided once for the whole batch: with an empty field, n = 5 is spaced and n = 6 is not.
    // Stars made before a failure stay.
    const bool spaced = stars->GetCount() + n < SPACING_LIMIT;
    for (int i = 0; i < n; ++i) {
        if (!CreateOne(spaced)) return false;
    }
    return true;
}

// A layer with no area (before it is sized, or in a degenerate window) has no place for a star.
bool StarLight::FindPlace(bool spaced, double* x, double* y) {
    const int w = static_cast<int>(GetWidth());
    const int h = static_cast<int>(GetHeight());
    if (w < 1 || h < 1) return false;
    const double minDistance = GetScreenBase() / 3;
    Random* random = Random::Shared();
    for (int attempt = 0; attempt < POSITION_TRIES; ++attempt) {
        *x = random->GetInt(w);
        *y = random->GetInt(h);
        if (!spaced) return true;
        bool clear = true;
        for (StarLightData* other : *stars) {
            const double dx = other->star->GetCenterX() - *x;
            const double dy = other->star->GetCenterY() - *y;
            clear = clear && std::hypot(dx, dy) >= minDistance;
        }
        if (clear) return true;
    }
    return false;
}

bool StarLight::CreateOne(bool spaced) {
    Random* random = Random::Shared();
    const double size = GetBaseFontSize() * random->GetDouble(MIN_SIZE, MAX_SIZE);
    double x = 0;
    double y = 0;
    // The place is found before any sprite exists, so a failure leaves nothing to undo.
    if (!FindPlace(spaced, &x, &y)) return false;
    Ptr<StarLightData> data = new StarLightData();
    data->star = Sprite::Create(this, AppConst::IMAGE_STARLIGHT);
    data->star->SetSize(size, size);
    data->star->SetFPSClass(GetFPSClass());
    data->star->SetTransparency(0);
    data->star->Center(x, y);
    data->star->SetTouchTransparentFlag(true);
    AddLayer(data->star, 1);
    data->glow = Sprite::Create(this, AppConst::IMAGE_STARLIGHT);
    data->glow->SetSize(GLOW_SIZE * size, GLOW_SIZE * size);
    // The glow turns with the star: at another class it would hold the whole window at that rate.
    data->glow->SetFPSClass(GetFPSClass());
    data->glow->SetTransparency(0);
    data->glow->SetRotation(GLOW_ROTATION);
    data->glow->Center(x, y);
    data->glow->SetTouchTransparentFlag(true);
    AddLayer(data->glow, 0);
    const bool reversed = random->GetBool();
    data->starSpeed = reversed ? -STAR_SPEED : STAR_SPEED;
    data->glowSpeed = reversed ? -GLOW_SPEED : GLOW_SPEED;
    // A random wait of up to one life keeps stars made together from twinkling in step.
    data->age = -life * random->GetDouble();
    stars->Add(data);
    return true;
}

void StarLight::DestroyAll() {
    for (StarLightData* data : *stars) {
        data->star->RemoveFromParent();
        data->glow->RemoveFromParent();
    }
    stars->Clear();
    countdown = 1.0;
}

}  // namespace Tintwell
