#include "KIV_JitteredMoveToAction.h"

#include <cmath>

namespace Kiv {

JitteredMoveToAction::JitteredMoveToAction(Layer* layer, double left, double top, double width, double height,
                                           double amplitude, int count, double seconds)
    : LayerIntervalAction(layer, seconds),
      target{left, top, width, height},
      jitterAmplitude(amplitude),
      jitterCount(count) {
    KIV_ASSERT(amplitude >= 0);
    KIV_ASSERT(count >= 0);
}

JitteredMoveToAction::JitteredMoveToAction(Layer* layer, double left, double top, double amplitude, int count,
                                           double seconds)
    : JitteredMoveToAction(layer, left, top, -1.0, -1.0, amplitude, count, seconds) {}

JitteredMoveToAction::JitteredMoveToAction(Layer* layer, double amplitude, int count, double seconds)
    : JitteredMoveToAction(layer, layer->GetLeft(), layer->GetTop(), amplitude, count, seconds) {}

// The path is the straight distance plus every overshoot out and back: amplitude A × (n − l) / n for
// overshoot l, so D + A × (n + 1) in all for n > 0.
void JitteredMoveToAction::FirstHit() {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    start[0] = layer->GetLeft();
    start[1] = layer->GetTop();
    start[2] = layer->GetWidth();
    start[3] = layer->GetHeight();
    for (int i = 0; i < 4; ++i)
        end[i] = i >= 2 && target[i] == -1.0 ? start[i] : target[i];
    distance = std::hypot(end[0] - start[0], end[1] - start[1]);
    pathLength = distance;
    for (int i = 1; i <= jitterCount; ++i)
        pathLength += 2 * jitterAmplitude * i / jitterCount;
}

void JitteredMoveToAction::Update(double progress) {
    Ptr<Layer> layer = GetTarget();
    if (!layer) return;
    if (progress == 1.0 || distance == 0) {
        layer->SetBounds(end[0], end[1], end[2], end[3]);
        return;
    }
    double straight = distance / pathLength;
    if (progress < straight) {
        SetAlongLine(layer, progress / straight);
        return;
    }
    SetOvershoot(layer, progress * pathLength - distance);
}

void JitteredMoveToAction::SetAlongLine(Layer* layer, double k) {
    double v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = start[i] + (end[i] - start[i]) * k;
    layer->SetBounds(v[0], v[1], v[2], v[3]);
}

// Overshoot l runs out to its amplitude m and back to the target over a path of 2m; even ones go beyond the
// target, odd ones back towards the start. Past the last one nothing is set (the final update places it).
void JitteredMoveToAction::SetOvershoot(Layer* layer, double beyond) {
    double sum = 0.0;
    for (int l = 0; l < jitterCount; ++l) {
        double m = (jitterCount - l) * jitterAmplitude / jitterCount;
        if (beyond >= sum && beyond < sum + 2 * m) {
            double r = (beyond - sum) / m;
            double offset = r < 1 ? m * r : m - m * (r - 1);
            double f = offset / distance;
            double k = l % 2 == 0 ? 1 + f : 1 - f;
            layer->SetBounds(start[0] + (end[0] - start[0]) * k, start[1] + (end[1] - start[1]) * k, end[2],
                             end[3]);
            return;
        }
        sum += 2 * m;
    }
}

}  // namespace Kiv
