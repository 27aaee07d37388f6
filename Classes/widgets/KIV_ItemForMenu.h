// One entry of a menu: its text, optional image and icon, its own delegator (else the menu's click
// delegator is called), and the button made for it at show with the sizes it had when made.
#pragma once

#include "KIV_Button.h"
#include "KIV_Delegator.h"
#include "KIV_Image.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class ItemForMenu : public Object {
public:
    ItemForMenu(Image* image, Str* text, Image* icon, Delegator* delegator)
        : text(text), image(image), icon(icon), delegator(delegator) {}

    Ptr<Str> text;
    Ptr<Image> image;
    Ptr<Image> icon;
    Ptr<Delegator> delegator;
    Ptr<Button> button;
    double height = 0;
    double contentHeight = 0;
};

}  // namespace Kiv
