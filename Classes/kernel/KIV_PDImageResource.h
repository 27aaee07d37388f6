// One registered image resource: a loose image file, an item of an image-list page, or a nine-part
// composite. The image registry groups them by short name; the device backend loads them.
#pragma once

#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class Image;

class PDImageResource : public Object {
public:
    // width and height are -1 for a loose file whose name carries no size.
    PDImageResource(Str* fullName, Str* name, int width, int height);

    Str* GetFullName() const { return fullName; }
    Str* GetName() const { return name; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // The image last loaded from this resource while it still lives, else null.
    Image* GetCachedImage() const;
    void SetCachedImage(Image* image);

    // A resource for a loose ".png", ".gif" or ".jpg" file ("bk_480x480.jpg" is "bk", 480 x 480), else null.
    static PDImageResource* ParseResourceName(Str* fullName, Str* fileName);

protected:
    void SetSize(int newWidth, int newHeight);

private:
    Ptr<Str> fullName;
    Ptr<Str> name;
    int width;
    int height;
    Ptr<WeakRef<Image>> cachedImage;
};

}  // namespace Kiv
