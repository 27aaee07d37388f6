// Images found by short name and wanted size: the registry of every image resource grouped by short name,
// the choice of the variant that best fits, loading each resource once while its image lives, preloading,
// and the resolution classes of the shipped image lists. Image is the drawable kind.
#pragma once

#include "KIV_Array.h"
#include "KIV_Map.h"
#include "KIV_Object.h"
#include "KIV_PDImageResource.h"
#include "KIV_Ptr.h"
#include "KIV_Size.h"
#include "KIV_Str.h"

namespace Kiv {

class Image;

class ImageBase : public Object {
public:
    explicit ImageBase(PDImageResource* resource) : resource(resource) {}

    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual bool IsLoaded() = 0;
    virtual Image* CreateSubImage(int x, int y, int width, int height) = 0;
    PDImageResource* GetResource() const { return resource; }

    // The variant of the same short name that best fits w x h (this image when it already is that one).
    Image* ReloadBestMatch(int w, int h);
    // The largest sub-image of the given proportions.
    Image* CreateSubImageToFit(double aspectWidth, double aspectHeight, int horzAlign, int vertAlign);

    static void _KivInitClass();

    // --- Registry ---
    // Groups the device's registered resources by short name; once, when the device is prepared.
    static void Init();
    static PDImageResource* FindResource(Str* name);
    static PDImageResource* FindResource(Str* name, int w, int h);
    static PDImageResource* FindResource(Array<PDImageResource*>* group, int w, int h);

    // --- Loading ---
    static Image* LoadImageFromCache(PDImageResource* resource);
    static Image* Load(Str* name);
    // Sized resources come unloaded, to be fitted by the layer that shows them; unsized ones load now.
    static Image* DelayLoad(Str* name);
    static Image* LoadBestMatch(Str* name, int w, int h);

    // --- Preloading ---
    static void PreloadImage(Str* name, int w, int h);
    static void PreloadImage(PDImageResource* resource, int w, int h);
    // Chooses among equal-size duplicates once every other preload has run.
    static void PreloadDuplicates();

    // --- Resolution classes of image lists ---
    static constexpr int RESCLASS_NONE = 0;
    static constexpr int RESCLASS_320x480 = 1;
    static constexpr int RESCLASS_640x960 = 2;
    static constexpr int RESCLASS_240x360 = 6;
    static constexpr int RESCLASS_1280x1920 = 7;
    static Str* GetResolutionClassName(int resolutionClass);
    static Str* GetResolutionClassIdName(int resolutionClass);
    static Size* GetResolutionClassSize(int resolutionClass);
    static int GetResolutionClass(int n);
    // The class of images to load for the default screen.
    static int GetLoadResolutionClass();

private:
    static Array<PDImageResource*>* GroupOf(Map<Str*, Array<PDImageResource*>*>* map, Str* name);
    static Array<PDImageResource*>* PreferredGroup(Str* name);

    Ptr<PDImageResource> resource;

    static Ptr<Map<Str*, Array<PDImageResource*>*>> _deviceResources;
    static Ptr<Map<Str*, Array<PDImageResource*>*>> _preloadedResources;
    static Ptr<Array<Image*>> _preloads;
    static Ptr<Array<Array<PDImageResource*>*>> _duplicatePreloads;
};

}  // namespace Kiv
