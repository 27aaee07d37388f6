/*
 * Makes the news box enter by a plain move to (x, y), ignoring the previous popup.
 */
#include "KIV_NewsMessageBox.h"

#include "KIV_MoveToAction.h"

namespace Tintwell {

Kiv::Action* NewsMessageBox::OnCreateShowAction(Kiv::Layer* layer, double x, double y, double duration,
                                                Kiv::Popup*) {
    return new Kiv::MoveToAction(layer, x, y, duration);
}

}  // namespace Tintwell
