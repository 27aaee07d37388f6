#include "KIV_Size.h"

#include "KIV_Library.h"
#include "KIV_ObjectCast.h"

namespace Kiv {

KIV_REGISTER_CLASS(Size, KIV_INIT_LEVEL_DEFAULT);

Size* Size::Zero = nullptr;

// The shared constant keeps its reference for the life of the library.
void Size::_KivInitClass() {
    Zero = new Size();
    Zero->AddRef();
}

bool Size::Equals(Object* other) const {
    if (other == this) return true;
    Size* size = ObjectCast<Size>(other);
    if (!size) return false;
    return width == size->width && height == size->height;
}

}  // namespace Kiv
