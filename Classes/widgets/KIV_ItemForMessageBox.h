// One button of a message box: its text and optional image, its own delegator (else the box's click
// delegator is called), and the button (given ready-made, or made at show) with the size it had then.
#pragma once

#include "KIV_Button.h"
#include "KIV_Delegator.h"
#include "KIV_Image.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class ItemForMessageBox : public Object {
public:
    ItemForMessageBox(Image* image, Str* text, Delegator* delegator)
        : text(text), image(image), delegator(delegator) {}
    explicit ItemForMessageBox(Button* ready) : button(ready) {}

    Ptr<Str> text;
    Ptr<Image> image;
    Ptr<Delegator> delegator;
    Ptr<Button> button;
    double width = 0;
    double height = 0;
};

}  // namespace Kiv
