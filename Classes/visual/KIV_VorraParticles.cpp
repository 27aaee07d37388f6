/*
 * Forwards to a backend particle layer; a new image or reset also locks the full frame rate.
 */
#include "KIV_VorraParticles.h"

#include "KIV_Device.h"
#include "KIV_PDDrawingWindow.h"
#include "KIV_Window.h"

namespace Kiv {

VorraParticles::VorraParticles(Visual* owner) {
    Window* ownerWindow = owner->GetReferredWindow();
    // The backend must exist before Initialize, which receives it with the window.
    particles = PDDrawingWindow::Of(ownerWindow)->CreateVorraParticlesLayer();
    Initialize(ownerWindow, particles);
}

void VorraParticles::SetImage(Image* image) {
    particles->SetImage(image);
    Device::LockFullFPS(FULL_RATE_SECONDS);
}

void VorraParticles::Reset() {
    particles->Reset();
    Device::LockFullFPS(FULL_RATE_SECONDS);
}

}  // namespace Kiv
