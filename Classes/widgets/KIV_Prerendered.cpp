/*
 * Takes the backend from the owner's window, so the owner must have one.
 */
#include "KIV_Prerendered.h"

#include "KIV_Window.h"

namespace Kiv {

Prerendered::Prerendered(Visual* owner) {
    Window* window = owner->GetReferredWindow();
    Initialize(window, Ptr<PDLayer>(window->GetPDWindow()->CreateRenderedLayer()));
}

}  // namespace Kiv
