// The backend of a particle layer: owns one engine particle system and reads and writes every property of
// it. Angles are degrees (90 points up the screen), times seconds, positions the layer's pixels.
#pragma once

#include "KIV_Color.h"
#include "KIV_Image.h"
#include "KIV_PDLayer.h"

namespace Kiv {

// Exposes an emitter as plain numbers that a layer sets and reads back while the engine runs the
// particles. Most settings come as a base value and a variance beside it, set separately. The
// emitter mode decides whether the gravity group or the radius group describes the motion, while
// the emitter and look groups are common to both. Colours and the image can be set but not read
// back, so a caller that needs them later keeps its own reference.
class PDVorraParticlesLayer : public virtual PDLayer {
public:
    // --- Emitter ---
    virtual double GetDuration() = 0;  // -1: endless
    // A caller that computes an end time from the duration must test for -1 first, since it is a
    // marker and not a length.
    virtual void SetDuration(double seconds) = 0;
    virtual double GetSourceX() = 0;
    virtual double GetSourceY() = 0;
    // Both coordinates are set in one call but read singly, so moving along one axis means reading
    // the other and passing it back.
    virtual void SetSourcePosition(double x, double y) = 0;
    virtual double GetSourceVarianceX() = 0;
    virtual double GetSourceVarianceY() = 0;
    virtual void SetSourceVariance(double x, double y) = 0;
    virtual double GetLife() = 0;
    virtual void SetLife(double seconds) = 0;
    virtual double GetLifeVariance() = 0;
    virtual void SetLifeVariance(double seconds) = 0;
    virtual double GetAngle() = 0;
    // Degrees, whereas SetRotation of the base layer takes radians; a value passed from one to the
    // other must be converted.
    virtual void SetAngle(double degrees) = 0;
    virtual double GetAngleVariance() = 0;
    virtual void SetAngleVariance(double degrees) = 0;
    virtual double GetEmissionRate() = 0;
    virtual void SetEmissionRate(double perSecond) = 0;
    virtual int GetTotalParticles() = 0;
    virtual void SetTotalParticles(int count) = 0;
    virtual int GetPositionType() = 0;
    virtual void SetPositionType(int type) = 0;
    virtual int GetEmitterMode() = 0;  // 0 gravity, 1 radius
    // Choose the mode that matches the group of properties being set: 0 goes with gravity, speed
    // and acceleration, 1 with the radii and the rotation per second.
    virtual void SetEmitterMode(int mode) = 0;

    // --- Gravity mode ---
    virtual double GetGravityX() = 0;
    virtual double GetGravityY() = 0;
    virtual void SetGravity(double x, double y) = 0;
    virtual double GetSpeed() = 0;
    virtual void SetSpeed(double speed) = 0;
    virtual double GetSpeedVariance() = 0;
    virtual void SetSpeedVariance(double variance) = 0;
    virtual double GetTangentialAccel() = 0;
    virtual void SetTangentialAccel(double accel) = 0;
    virtual double GetTangentialAccelVariance() = 0;
    virtual void SetTangentialAccelVariance(double variance) = 0;
    virtual double GetRadialAccel() = 0;
    virtual void SetRadialAccel(double accel) = 0;
    virtual double GetRadialAccelVariance() = 0;
    virtual void SetRadialAccelVariance(double variance) = 0;

    // --- Radius mode ---
    virtual double GetStartRadius() = 0;
    virtual void SetStartRadius(double radius) = 0;
    virtual double GetStartRadiusVariance() = 0;
    virtual void SetStartRadiusVariance(double variance) = 0;
    virtual double GetEndRadius() = 0;
    virtual void SetEndRadius(double radius) = 0;
    virtual double GetEndRadiusVariance() = 0;
    virtual void SetEndRadiusVariance(double variance) = 0;
    virtual double GetRotatePerSecond() = 0;
    virtual void SetRotatePerSecond(double degrees) = 0;
    virtual double GetRotatePerSecondVariance() = 0;
    virtual void SetRotatePerSecondVariance(double degrees) = 0;

    // --- Look ---
    virtual double GetStartSize() = 0;
    virtual void SetStartSize(double size) = 0;
    virtual double GetStartSizeVariance() = 0;
    virtual void SetStartSizeVariance(double variance) = 0;
    virtual double GetEndSize() = 0;  // -1: the start size
    // Because -1 stands for the start size, code that scales sizes must leave it alone: doubling
    // it would give -2, which no longer carries that meaning.
    virtual void SetEndSize(double size) = 0;
    virtual double GetEndSizeVariance() = 0;
    virtual void SetEndSizeVariance(double variance) = 0;
    virtual double GetStartSpin() = 0;
    virtual void SetStartSpin(double degrees) = 0;
    virtual double GetStartSpinVariance() = 0;
    virtual void SetStartSpinVariance(double degrees) = 0;
    virtual double GetEndSpin() = 0;
    virtual void SetEndSpin(double degrees) = 0;
    virtual double GetEndSpinVariance() = 0;
    virtual void SetEndSpinVariance(double degrees) = 0;
    virtual void SetStartColor(Color* color) = 0;
    virtual void SetStartColorVariance(Color* color) = 0;
    virtual void SetEndColor(Color* color) = 0;
    virtual void SetEndColorVariance(Color* color) = 0;
    virtual bool IsBlendAdditive() = 0;
    virtual void SetBlendAdditive(bool additive) = 0;
    virtual void SetImage(Image* image) = 0;

    // --- Running ---
    virtual int GetParticleCount() = 0;
    // Separate from the particle count because Stop ends emission while particles already out live
    // on; the count tells how many remain.
    virtual bool IsParticlesActive() = 0;
    // No more emission; living particles finish.
    virtual void Stop() = 0;
    // Emission starts again from nothing.
    virtual void Reset() = 0;
};

}  // namespace Kiv
