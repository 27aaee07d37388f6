// The field of slowly turning, twinkling stars the main window keeps in front of every screen: stars appear
// at random places (apart from each other while there are few), shine for a while and fade, either a few at
// a time whenever there is room or in bursts with a pause between. Touches pass through it.
#pragma once

#include "KIV_Array.h"
#include "KIV_Layer.h"
#include "KIV_StarLightData.h"

namespace Tintwell {

class StarLight : public Kiv::Layer {
public:
    static constexpr int DEFAULT_COUNT = 5;
    static constexpr double DEFAULT_LIFE = 1.0;
    // Below this many stars (with the new ones) they keep a third of the screen base apart.
    static constexpr int SPACING_LIMIT = 6;
    static constexpr int POSITION_TRIES = 19;
    static constexpr double GLOW_LIMIT = 0.5;
    static constexpr double GONE_AFTER = 1.0;

    explicit StarLight(Kiv::Visual* owner);

    // Most stars at once.
    void SetCount(int count) { maxCount = count; }
    int GetCount() const { return maxCount; }
    // burstSize stars per burst (below 1: as many as allowed) and burstPause seconds between bursts.
    void SetPeriod(int burstSize, double burstPause);
    // Makes n stars now; false when one of them found no place (or the layer has no area).
    bool CreateImmediately(int n);
    // Called by the owner every frame: makes, turns, brightens, fades and removes stars.
    void OnFrame(double dt);
    // Every star leaves; the next one comes after the usual wait.
    void DestroyAll();
    int GetStarCount() const { return stars->GetCount(); }
    StarLightData* GetStar(int index) const { return stars->GetAt(index); }

private:
    bool CreateOne(bool spaced);
    bool FindPlace(bool spaced, double* x, double* y);
    void Animate(StarLightData* data, double dt);
    void MakeStars();
    static int Brightness(double value);

    Kiv::Ptr<Kiv::Array<StarLightData*>> stars = new Kiv::Array<StarLightData*>();
    int maxCount = DEFAULT_COUNT;
    double life = DEFAULT_LIFE;
    double countdown = 1.0;
    int burstSize = -1;
    double burstPause = 0;
    int burstMade = 0;
};

}  // namespace Tintwell
