// A particle emitter layer (the celebrations' bursts): every property lives in its backend's engine particle
// system and is read and written there. Angles are degrees (90 points up the screen), times seconds,
// positions and sizes the layer's pixels. Getting an image or a reset holds the full frame rate for 10 s.
#pragma once

#include "KIV_Color.h"
#include "KIV_Image.h"
#include "KIV_Layer.h"
#include "KIV_PDVorraParticlesLayer.h"

namespace Kiv {

// No property is cached here, so a getter reports what the backend holds at that moment. The
// inline setters forward their values without a range check in this class; SetImage and Reset are
// the two calls that do more than forward.
class VorraParticles : public Layer {
public:
    // A negative value cannot be mistaken for a real length of time. Nothing in this class
    // compares against it: SetDuration hands it to the backend as it is.
    static constexpr double DURATION_INFINITY = -1;
    // Meant for SetEndSize, which passes it on unchanged; the start size is not looked up or
    // copied here.
    static constexpr double SIZE_EQUAL_TO_START = -1;
    // The two modes are values for SetEmitterMode. They reach the backend as plain integers, so
    // their numbers must stay those the backend expects.
    static constexpr int MODE_GRAVITY = 0;
    static constexpr int MODE_RADIUS = 1;
    // Seconds of full frame rate after an image or a reset, so the particles move smoothly.
    static constexpr double FULL_RATE_SECONDS = 10;

    // The owner is dereferenced at once and must not be null. Its referred window decides both
    // which backend window creates the emitter and which window this layer is initialized with.
    explicit VorraParticles(Visual* owner);

    // --- Properties ---
    double GetDuration() { return particles->GetDuration(); }
    // Like the other inline setters, this does not hold the full frame rate. After changing a
    // running emitter, a caller who needs the hold gets it from SetImage or Reset.
    void SetDuration(double value) { particles->SetDuration(value); }
    double GetLife() { return particles->GetLife(); }
    void SetLife(double value) { particles->SetLife(value); }
    double GetLifeVariance() { return particles->GetLifeVariance(); }
    void SetLifeVariance(double value) { particles->SetLifeVariance(value); }
    double GetAngle() { return particles->GetAngle(); }
    void SetAngle(double value) { particles->SetAngle(value); }
    double GetAngleVariance() { return particles->GetAngleVariance(); }
    void SetAngleVariance(double value) { particles->SetAngleVariance(value); }
    double GetEmissionRate() { return particles->GetEmissionRate(); }
    void SetEmissionRate(double value) { particles->SetEmissionRate(value); }
    double GetSpeed() { return particles->GetSpeed(); }
    void SetSpeed(double value) { particles->SetSpeed(value); }
    double GetSpeedVariance() { return particles->GetSpeedVariance(); }
    void SetSpeedVariance(double value) { particles->SetSpeedVariance(value); }
    double GetTangentialAccel() { return particles->GetTangentialAccel(); }
    void SetTangentialAccel(double value) { particles->SetTangentialAccel(value); }
    double GetTangentialAccelVariance() { return particles->GetTangentialAccelVariance(); }
    void SetTangentialAccelVariance(double value) { particles->SetTangentialAccelVariance(value); }
    double GetRadialAccel() { return particles->GetRadialAccel(); }
    void SetRadialAccel(double value) { particles->SetRadialAccel(value); }
    double GetRadialAccelVariance() { return particles->GetRadialAccelVariance(); }
    void SetRadialAccelVariance(double value) { particles->SetRadialAccelVariance(value); }
    double GetStartRadius() { return particles->GetStartRadius(); }
    void SetStartRadius(double value) { particles->SetStartRadius(value); }
    double GetStartRadiusVariance() { return particles->GetStartRadiusVariance(); }
    void SetStartRadiusVariance(double value) { particles->SetStartRadiusVariance(value); }
    double GetEndRadius() { return particles->GetEndRadius(); }
    void SetEndRadius(double value) { particles->SetEndRadius(value); }
    double GetEndRadiusVariance() { return particles->GetEndRadiusVariance(); }
    void SetEndRadiusVariance(double value) { particles->SetEndRadiusVariance(value); }
    double GetRotatePerSecond() { return particles->GetRotatePerSecond(); }
    void SetRotatePerSecond(double value) { particles->SetRotatePerSecond(value); }
    double GetRotatePerSecondVariance() { return particles->GetRotatePerSecondVariance(); }
    void SetRotatePerSecondVariance(double value) { particles->SetRotatePerSecondVariance(value); }
    double GetStartSize() { return particles->GetStartSize(); }
    void SetStartSize(double value) { particles->SetStartSize(value); }
    double GetStartSizeVariance() { return particles->GetStartSizeVariance(); }
    void SetStartSizeVariance(double value) { particles->SetStartSizeVariance(value); }
    double GetEndSize() { return particles->GetEndSize(); }
    void SetEndSize(double value) { particles->SetEndSize(value); }
    double GetEndSizeVariance() { return particles->GetEndSizeVariance(); }
    void SetEndSizeVariance(double value) { particles->SetEndSizeVariance(value); }
    double GetStartSpin() { return particles->GetStartSpin(); }
    void SetStartSpin(double value) { particles->SetStartSpin(value); }
    double GetStartSpinVariance() { return particles->GetStartSpinVariance(); }
    void SetStartSpinVariance(double value) { particles->SetStartSpinVariance(value); }
    double GetEndSpin() { return particles->GetEndSpin(); }
    void SetEndSpin(double value) { particles->SetEndSpin(value); }
    double GetEndSpinVariance() { return particles->GetEndSpinVariance(); }
    void SetEndSpinVariance(double value) { particles->SetEndSpinVariance(value); }
    // Has a setter, unlike GetParticleCount below, which can just be read.
    int GetTotalParticles() { return particles->GetTotalParticles(); }
    void SetTotalParticles(int value) { particles->SetTotalParticles(value); }
    // A plain integer with no named constants in this class and no check before it is forwarded.
    int GetPositionType() { return particles->GetPositionType(); }
    void SetPositionType(int value) { particles->SetPositionType(value); }
    int GetEmitterMode() { return particles->GetEmitterMode(); }
    void SetEmitterMode(int value) { particles->SetEmitterMode(value); }
    // The coordinates are read one by one but written as a pair. To move the source sideways
    // alone, pass the present value back: SetSourcePosition(newX, GetSourceY()).
    double GetSourceX() { return particles->GetSourceX(); }
    double GetSourceY() { return particles->GetSourceY(); }
    void SetSourcePosition(double x, double y) { particles->SetSourcePosition(x, y); }
    double GetSourceVarianceX() { return particles->GetSourceVarianceX(); }
    double GetSourceVarianceY() { return particles->GetSourceVarianceY(); }
    // Replaces both variances at once, so a caller changing one has to pass the other along.
    void SetSourceVariance(double x, double y) { particles->SetSourceVariance(x, y); }
    double GetGravityX() { return particles->GetGravityX(); }
    double GetGravityY() { return particles->GetGravityY(); }
    // Sets both components together; passing 0 for one clears it rather than leaving it as it was.
    void SetGravity(double x, double y) { particles->SetGravity(x, y); }
    // The four colours can be written but not read back through this class, so a caller who wants
    // to restore one later has to remember it.
    void SetStartColor(Color* color) { particles->SetStartColor(color); }
    void SetStartColorVariance(Color* color) { particles->SetStartColorVariance(color); }
    void SetEndColor(Color* color) { particles->SetEndColor(color); }
    void SetEndColorVariance(Color* color) { particles->SetEndColorVariance(color); }
    bool IsBlendAdditive() { return particles->IsBlendAdditive(); }
    void SetBlendAdditive(bool additive) { particles->SetBlendAdditive(additive); }
    // Not inline like the other setters because it also locks the full frame rate; each call asks
    // for the lock anew.
    void SetImage(Image* image);

    // --- Running ---
    int GetParticleCount() { return particles->GetParticleCount(); }
    bool IsParticlesActive() { return particles->IsParticlesActive(); }
    // No more emission; living particles finish.
    void Stop() { particles->Stop(); }
    // Emission starts again from nothing.
    void Reset();

private:
    // The same object that Initialize receives as the layer's backend, kept here under its own
    // type so that the properties can be reached without a cast. It is set once in the constructor
    // and not replaced; the accessors use it without a null check.
    Ptr<PDVorraParticlesLayer> particles;
};

}  // namespace Kiv
