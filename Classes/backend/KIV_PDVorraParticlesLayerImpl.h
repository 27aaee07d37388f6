// The particle backend: an engine particle node whose system holds every property as set, so each getter
// reads back what its setter stored; the node advances and draws the particles every engine frame.
#pragma once

#include "KIV_PDLayerImpl.h"
#include "KIV_PDVorraParticlesLayer.h"
#include "vorra/ParticleNode.h"

namespace Kiv {

// Joins the shared layer backend, which receives the node, with the portable particle interface.
// Apart from the image, no property is kept here: the accessors work directly on the particle
// system's settings, so there is no second copy to keep in step.
class PDVorraParticlesLayerImpl : public PDLayerImpl, public PDVorraParticlesLayer {
public:
    PDVorraParticlesLayerImpl();

    double GetDuration() override { return Settings().duration; }
    // Stored as given, with no range check here, so zero and negative values reach the particle
    // system too. The same holds for the other numeric setters below.
    void SetDuration(double value) override { Settings().duration = value; }
    double GetLife() override { return Settings().life; }
    void SetLife(double value) override { Settings().life = value; }
    double GetLifeVariance() override { return Settings().lifeVar; }
    // A variance has its own field, so changing the life leaves its variance as it was, and the
    // other way round.
    void SetLifeVariance(double value) override { Settings().lifeVar = value; }
    double GetAngle() override { return Settings().angle; }
    void SetAngle(double value) override { Settings().angle = value; }
    double GetAngleVariance() override { return Settings().angleVar; }
    void SetAngleVariance(double value) override { Settings().angleVar = value; }
    double GetEmissionRate() override { return Settings().emissionRate; }
    // The rate is not derived from the life or the particle total; a caller that changes one of
    // these must adjust the others itself if they are to match.
    void SetEmissionRate(double value) override { Settings().emissionRate = value; }
    double GetSpeed() override { return Settings().speed; }
    void SetSpeed(double value) override { Settings().speed = value; }
    double GetSpeedVariance() override { return Settings().speedVar; }
    void SetSpeedVariance(double value) override { Settings().speedVar = value; }
    double GetTangentialAccel() override { return Settings().tangentialAccel; }
    // The sign is kept, so a caller can pass either direction; the radial setters below do the
    // same.
    void SetTangentialAccel(double value) override { Settings().tangentialAccel = value; }
    double GetTangentialAccelVariance() override { return Settings().tangentialAccelVar; }
    void SetTangentialAccelVariance(double value) override { Settings().tangentialAccelVar = value; }
    double GetRadialAccel() override { return Settings().radialAccel; }
    void SetRadialAccel(double value) override { Settings().radialAccel = value; }
    double GetRadialAccelVariance() override { return Settings().radialAccelVar; }
    void SetRadialAccelVariance(double value) override { Settings().radialAccelVar = value; }
    double GetStartRadius() override { return Settings().startRadius; }
    // Setting a radius does not change the emitter mode. A caller that wants another mode must
    // also call SetEmitterMode.
    void SetStartRadius(double value) override { Settings().startRadius = value; }
    double GetStartRadiusVariance() override { return Settings().startRadiusVar; }
    void SetStartRadiusVariance(double value) override { Settings().startRadiusVar = value; }
    double GetEndRadius() override { return Settings().endRadius; }
    void SetEndRadius(double value) override { Settings().endRadius = value; }
    double GetEndRadiusVariance() override { return Settings().endRadiusVar; }
    void SetEndRadiusVariance(double value) override { Settings().endRadiusVar = value; }
    double GetRotatePerSecond() override { return Settings().rotatePerSecond; }
    // Written without any unit conversion, so the caller must use the unit the engine's field
    // expects. This also goes for the angle and spin setters.
    void SetRotatePerSecond(double value) override { Settings().rotatePerSecond = value; }
    double GetRotatePerSecondVariance() override { return Settings().rotatePerSecondVar; }
    void SetRotatePerSecondVariance(double value) override { Settings().rotatePerSecondVar = value; }
    double GetStartSize() override { return Settings().startSize; }
    void SetStartSize(double value) override { Settings().startSize = value; }
    double GetStartSizeVariance() override { return Settings().startSizeVar; }
    void SetStartSizeVariance(double value) override { Settings().startSizeVar = value; }
    double GetEndSize() override { return Settings().endSize; }
    // Start and end sizes are independent: setting the start to 20 leaves an end size of 5 at 5.
    void SetEndSize(double value) override { Settings().endSize = value; }
    double GetEndSizeVariance() override { return Settings().endSizeVar; }
    void SetEndSizeVariance(double value) override { Settings().endSizeVar = value; }
    double GetStartSpin() override { return Settings().startSpin; }
    void SetStartSpin(double value) override { Settings().startSpin = value; }
    double GetStartSpinVariance() override { return Settings().startSpinVar; }
    void SetStartSpinVariance(double value) override { Settings().startSpinVar = value; }
    double GetEndSpin() override { return Settings().endSpin; }
    void SetEndSpin(double value) override { Settings().endSpin = value; }
    double GetEndSpinVariance() override { return Settings().endSpinVar; }
    void SetEndSpinVariance(double value) override { Settings().endSpinVar = value; }
    int GetTotalParticles() override { return Settings().totalParticles; }
    // Changes only the configured total. The number of particles that exist now comes from
    // GetParticleCount, so the two can differ.
    void SetTotalParticles(int value) override { Settings().totalParticles = value; }
    int GetPositionType() override { return Settings().positionType; }
    // The number is passed on without translation, so the portable constants and the engine's must
    // agree in value.
    void SetPositionType(int value) override { Settings().positionType = value; }
    int GetEmitterMode() override { return Settings().emitterMode; }
    // Also passed on untranslated; none of the radius, speed or gravity settings are reset when
    // the mode changes.
    void SetEmitterMode(int value) override { Settings().emitterMode = value; }
    double GetSourceX() override { return Settings().sourceX; }
    double GetSourceY() override { return Settings().sourceY; }
    // Both coordinates are replaced together. To move only x from (10, 20) to 15, pass 15 and
    // GetSourceY(), which leaves (15, 20).
    void SetSourcePosition(double x, double y) override {
        Settings().sourceX = x;
        Settings().sourceY = y;
    }
    double GetSourceVarianceX() override { return Settings().sourceVarX; }
    double GetSourceVarianceY() override { return Settings().sourceVarY; }
    // Sets the spread on both axes and leaves the source position itself alone.
    void SetSourceVariance(double x, double y) override {
        Settings().sourceVarX = x;
        Settings().sourceVarY = y;
    }
    double GetGravityX() override { return Settings().gravityX; }
    double GetGravityY() override { return Settings().gravityY; }
    // Both components are overwritten, so a caller changing one must pass the current value of the
    // other.
    void SetGravity(double x, double y) override {
        Settings().gravityX = x;
        Settings().gravityY = y;
    }
    // The colour is converted during the call, so later changes to the Color object do not reach
    // the settings. Null fails the assertion in ToEngine, as it does for the three colour setters
    // below.
    void SetStartColor(Color* color) override { Settings().startColor = ToEngine(color); }
    void SetStartColorVariance(Color* color) override { Settings().startColorVar = ToEngine(color); }
    void SetEndColor(Color* color) override { Settings().endColor = ToEngine(color); }
    void SetEndColorVariance(Color* color) override { Settings().endColorVar = ToEngine(color); }
    bool IsBlendAdditive() override { return Settings().additive; }
    // Only the flag changes here; the image and the colours stay as they are.
    void SetBlendAdditive(bool additive) override { Settings().additive = additive; }
    // Unlike the other setters, this one goes to the node instead of the settings, because the
    // node needs both a texture and the rectangle to use within it.
    void SetImage(Image* image) override;

    // Asks the running system, not the settings, so the answer can change between frames without
    // any setter being called.
    int GetParticleCount() override { return particleNode->System().ParticleCount(); }
    bool IsParticlesActive() override { return particleNode->System().IsActive(); }
    // Acts on the system only; this layer changes none of its settings and keeps its image.
    void Stop() override { particleNode->System().Stop(); }
    void Reset() override { particleNode->System().Reset(); }

private:
    // Must return a reference: with a copy, each setter would change a temporary and the particles
    // would never see the new value.
    vorra::ParticleSystem::Settings& Settings() { return particleNode->System().Config(); }
    static vorra::ColorF ToEngine(Color* color);

    // A typed pointer to the node handed to the base. It is initialised after the base classes,
    // which is why the constructor can read it from GetNode().
    vorra::ParticleNode* particleNode;
    // Holds a reference to the portable image for as long as it is the one set; the node is given
    // the engine texture separately.
    Ptr<Image> image;
};

}  // namespace Kiv
