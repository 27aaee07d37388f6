/*
 * Builds the centred text child; the alignments set first take effect in AddLayer.
 */
#include "KIV_Label.h"

namespace Kiv {

Label::Label(Visual* parentVisual) : Layer(parentVisual) {
    text = new StyledText(parentVisual);
    text->SetHorizontalParentAlignment(ALIGN_CENTER);
    text->SetVerticalParentAlignment(ALIGN_CENTER);
    AddLayer(text, 0);
}

}  // namespace Kiv
