#include "KIV_AppMenu.h"

#include "KIV_SkinManager.h"

namespace Tintwell {

using namespace Kiv;

// Built on a short placeholder, so that the button's indents and height do not depend on the item's text;
// the menu sizes the buttons itself.
Button* AppMenu::CreateButton(int, Image* image, Str* text, Image* icon) {
    Button* button = SkinManager::CreateButtonMedium(this, Ptr<Str>(Str::Create("AAA")));
    button->SetText(text);
    if (image) button->SetImage(image, IMAGE_SCALE);
    if (icon) button->SetIcon(icon, ICON_SCALE);
    return button;
}

}  // namespace Tintwell
