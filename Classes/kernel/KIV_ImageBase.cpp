/*
 * Finds image resources by name and size, loads them through a cache kept on each resource, and
 * carries out preloads. Init fills _deviceResources from the prepared device, and later lookups
 * depend on it. PreloadImage fills _preloadedResources, and from then on PreferredGroup answers
 * lookups of that name from the preloaded variants alone. A preload asked for during setup is
 * queued as a callback, and equal-size duplicates the device cannot decide between wait in
 * _duplicatePreloads for PreloadDuplicates. The resolution class functions stand apart and work
 * mostly from one fixed table.
 */
#include "KIV_ImageBase.h"

#include <cstdio>
#include <cstdlib>

#include "KIV_Const.h"
#include "KIV_Device.h"
#include "KIV_Image.h"
#include "KIV_ImagePreloadCallback.h"
#include "KIV_Library.h"
#include "KIV_Rect.h"

namespace Kiv {

KIV_REGISTER_CLASS(ImageBase, KIV_INIT_LEVEL_DEFAULT);

Ptr<Map<Str*, Array<PDImageResource*>*>> ImageBase::_deviceResources;
Ptr<Map<Str*, Array<PDImageResource*>*>> ImageBase::_preloadedResources;
Ptr<Array<Image*>> ImageBase::_preloads;
Ptr<Array<Array<PDImageResource*>*>> ImageBase::_duplicatePreloads;

void ImageBase::_KivInitClass() {
    _deviceResources = new Map<Str*, Array<PDImageResource*>*>();
    _preloadedResources = new Map<Str*, Array<PDImageResource*>*>();
    _preloads = new Array<Image*>();
    _duplicatePreloads = nullptr;
}

// --- Registry ---

Array<PDImageResource*>* ImageBase::GroupOf(Map<Str*, Array<PDImageResource*>*>* map, Str* name) {
    Array<PDImageResource*>* group = map->TryGet(name, nullptr);
    if (group) return group;
    group = new Array<PDImageResource*>();
    map->Set(name, group);
    return group;
}

// A preloaded group hides the device's group of that name completely, even when the device has a
// variant closer to the wanted size. Null means the name is in neither map.
Array<PDImageResource*>* ImageBase::PreferredGroup(Str* name) {
    Array<PDImageResource*>* group = _preloadedResources->TryGet(name, nullptr);
    return group ? group : _deviceResources->TryGet(name, nullptr);
}

void ImageBase::Init() {
    PDDevice* device = Device::GetPDDevice();
    if (Const::MEASURE_IMAGES) KIV_ASSERT(device->GetLocale() == 1);
    // The loop only appends, so a second run would list each resource twice in its group.
    for (int i = 0; i < device->GetImageResourceCount(); ++i) {
        PDImageResource* resource = device->GetImageResource(i);
        GroupOf(_deviceResources, resource->GetName())->Add(resource);
    }
}

PDImageResource* ImageBase::FindResource(Str* name) {
    Array<PDImageResource*>* group = PreferredGroup(name);
    if (!group || group->GetCount() == 0) return nullptr;
    return group->GetFirst();
}

PDImageResource* ImageBase::FindResource(Str* name, int w, int h) {
    Array<PDImageResource*>* group = PreferredGroup(name);
    return group ? FindResource(group, w, h) : nullptr;
}

// Closeness of a size to a wanted size, 0...1.
static double Closeness(int size, int wanted) {
    // Too large and too small count alike: for a wanted 100, sizes 50 and 200 both give 0.5. The
    // wanted size must be above 0.
    double factor = static_cast<double>(size) / wanted;
    return factor > 1 ? 1 / factor : factor;
}

// Scores each variant by its worse side and keeps the highest score, the earlier variant on a tie.
// For a wanted 100 x 100, 200 x 100 scores min(0.5, 1) = 0.5 and 80 x 80 scores 0.8, so 80 x 80
// wins. An empty group gives null.
PDImageResource* ImageBase::FindResource(Array<PDImageResource*>* group, int w, int h) {
    KIV_ASSERT(group != nullptr);
    if (group->GetCount() == 1) return group->GetFirst();
    PDImageResource* best = nullptr;
    double bestScore = 0.0;
    for (PDImageResource* resource : *group) {
        // A negative width ends the search at once, so such a variant wins over those after it, an
        // exact match included.
        if (resource->GetWidth() < 0 || (resource->GetWidth() == w && resource->GetHeight() == h))
            return resource;
        double fw = Closeness(resource->GetWidth(), w);
        double fh = Closeness(resource->GetHeight(), h);
        double score = fw < fh ? fw : fh;
        if (score > bestScore) {
            best = resource;
            bestScore = score;
        }
    }
    return best;
}

// --- Loading ---

// One line per request of an image-measuring run: the size asked for and the variant chosen for it.
static void LogMeasure(PDImageResource* chosen, int w, int h) {
    if (!Const::MEASURE_IMAGES) return;
    std::fprintf(stderr, "measure-image %s %dx%d %dx%d\n", chosen->GetName()->GetChars(), w, h,
                 chosen->GetWidth(), chosen->GetHeight());
}

Image* ImageBase::LoadImageFromCache(PDImageResource* resource) {
    if (Image* cached = resource->GetCachedImage()) return cached;
    Image* image = Device::GetPDDevice()->LoadImage(resource, true);
    resource->SetCachedImage(image);
    return image;
}

Image* ImageBase::Load(Str* name) {
    Array<PDImageResource*>* group = PreferredGroup(name);
    KIV_ASSERT(group != nullptr && group->GetCount() > 0);
    // A variant that is already cached is taken whatever its size, which saves a load; otherwise
    // the group's first is loaded.
    for (PDImageResource* resource : *group) {
        if (Image* cached = resource->GetCachedImage()) return cached;
    }
    return LoadImageFromCache(group->GetFirst());
}

Image* ImageBase::DelayLoad(Str* name) {
    KIV_ASSERT(name != nullptr);
    KIV_ASSERT(name->GetLength() > 0);
    PDImageResource* resource = FindResource(name);
    KIV_ASSERT(resource != nullptr);
    // An unloaded image reports its resource's size, so a resource without a positive size has to
    // be loaded now.
    if (resource->GetWidth() < 1 || resource->GetHeight() < 1) return LoadImageFromCache(resource);
    return Device::GetPDDevice()->LoadImage(resource, false);
}

Image* ImageBase::LoadBestMatch(Str* name, int w, int h) {
    KIV_ASSERT(name != nullptr);
    KIV_ASSERT(name->GetLength() > 0);
    KIV_ASSERT(w > 0);
    KIV_ASSERT(h > 0);
    PDImageResource* resource = FindResource(name, w, h);
    KIV_ASSERT(resource != nullptr);
    LogMeasure(resource, w, h);
    return LoadImageFromCache(resource);
}

Image* ImageBase::ReloadBestMatch(int w, int h) {
    KIV_ASSERT(w > 0);
    KIV_ASSERT(h > 0);
    Image* self = static_cast<Image*>(this);
    // Sub-images and decoded images carry no resource, so there is no name to look up other
    // variants by.
    if (!resource) return self;
    PDImageResource* best = FindResource(resource->GetName(), w, h);
    KIV_ASSERT(best != nullptr);
    LogMeasure(best, w, h);
    // An unloaded image goes on to the load even when its own resource is the best one.
    if (IsLoaded() && best == resource.Get()) return self;
    return LoadImageFromCache(best);
}

Image* ImageBase::CreateSubImageToFit(double aspectWidth, double aspectHeight, int horzAlign, int vertAlign) {
    KIV_ASSERT(aspectWidth > 0);
    KIV_ASSERT(aspectHeight > 0);
    KIV_ASSERT(IsLoaded());
    Ptr<Rect> fit =
        Rect::CalcSubRectToFit(GetWidth(), GetHeight(), aspectWidth, aspectHeight, horzAlign, vertAlign);
    // The casts drop fractions: x 10.5 and width 79.5 become 10 and 79, whose sum of 89 stays
    // within the original 90. A side below 1 would become 0 and trip CreateSubImage's assertion.
    return CreateSubImage(static_cast<int>(fit->GetX()), static_cast<int>(fit->GetY()),
                          static_cast<int>(fit->GetWidth()), static_cast<int>(fit->GetHeight()));
}

// --- Preloading ---

void ImageBase::PreloadImage(Str* name, int w, int h) {
    if (Device::IsSetupPreload()) {
        Device::AddPreload(new ImagePreloadCallback(name, w, h));
        return;
    }
    // Searches the device's full group, not PreferredGroup, so an earlier preload of another size
    // does not narrow the choice.
    Array<PDImageResource*>* group = _deviceResources->TryGet(name, nullptr);
    KIV_ASSERT(group != nullptr);
    PDImageResource* resource = FindResource(group, w, h);
    KIV_ASSERT(resource != nullptr);
    if (resource->GetWidth() > 0) {
        Ptr<Array<PDImageResource*>> duplicates = new Array<PDImageResource*>();
        // The chosen variant goes in first, which makes it the fallback in PreloadDuplicates when
        // the device still names no best one.
        duplicates->Add(resource);
        for (PDImageResource* other : *group) {
            if (other == resource || other->GetWidth() < 0) continue;
            if (other->GetWidth() == resource->GetWidth() && other->GetHeight() == resource->GetHeight()) {
                duplicates->Add(other);
            }
        }
        if (duplicates->GetCount() > 1) {
            PDImageResource* best = Device::GetPDDevice()->GetBestDuplicateImageResource(duplicates);
            // Without a decision from the device the whole list is put off to PreloadDuplicates
            // and nothing is loaded here.
            if (!best) {
                if (!_duplicatePreloads) _duplicatePreloads = new Array<Array<PDImageResource*>*>();
                _duplicatePreloads->Add(duplicates);
                return;
            }
            resource = best;
        }
    }
    PreloadImage(resource, w, h);
}

void ImageBase::PreloadImage(PDImageResource* resource, int, int) {
    // A measuring run preloads nothing, so PreferredGroup keeps offering all the device's variants
    // and LogMeasure records the choice among them.
    if (Const::MEASURE_IMAGES) return;
    Array<PDImageResource*>* group = GroupOf(_preloadedResources, resource->GetName());
    // One variant is kept per name and size, so repeated preloads add nothing.
    for (PDImageResource* preloaded : *group) {
        if (preloaded->GetWidth() == resource->GetWidth() && preloaded->GetHeight() == resource->GetHeight())
            return;
    }
    group->Add(resource);
    _preloads->Add(LoadImageFromCache(resource));
}

void ImageBase::PreloadDuplicates() {
    if (!_duplicatePreloads) return;
    for (Array<PDImageResource*>* list : *_duplicatePreloads) {
        PDImageResource* resource = Device::GetPDDevice()->GetBestDuplicateImageResource(list);
        if (!resource) resource = list->GetFirst();
        PreloadImage(resource, resource->GetWidth(), resource->GetHeight());
    }
}

// --- Resolution classes ---

namespace {

struct ResolutionClass {
    int id;
    const char* name;
    const char* idName;
    int width;
    int height;
};

// In the order the load class is chosen: ties go to the earlier class.
constexpr ResolutionClass RESOLUTION_CLASSES[] = {
    {ImageBase::RESCLASS_240x360, "240x360", "RESCLASS_240x360", 240, 360},
    {ImageBase::RESCLASS_320x480, "320x480", "RESCLASS_320x480", 320, 480},
    {ImageBase::RESCLASS_640x960, "640x960", "RESCLASS_640x960", 640, 960},
    {ImageBase::RESCLASS_1280x1920, "1280x1920", "RESCLASS_1280x1920", 1280, 1920},
};

const ResolutionClass& FindClass(int id) {
    for (const ResolutionClass& c : RESOLUTION_CLASSES) {
        if (c.id == id) return c;
    }
    // An id outside the table, RESCLASS_NONE included, is a caller's error; should the assertion
    // let it pass, the 240x360 row is used.
    KIV_ASSERT(false);
    return RESOLUTION_CLASSES[0];
}

}  // namespace

Str* ImageBase::GetResolutionClassName(int resolutionClass) {
    return Str::Create(FindClass(resolutionClass).name);
}

Str* ImageBase::GetResolutionClassIdName(int resolutionClass) {
    return Str::Create(FindClass(resolutionClass).idName);
}

Size* ImageBase::GetResolutionClassSize(int resolutionClass) {
    const ResolutionClass& c = FindClass(resolutionClass);
    return new Size(c.width, c.height);
}

int ImageBase::GetResolutionClass(int n) {
    switch (n) {
        case 1:
            return RESCLASS_320x480;
        case 2:
        case 3:
            return RESCLASS_640x960;
        default:
            return RESCLASS_NONE;
    }
}

int ImageBase::GetLoadResolutionClass() {
    int platform = Device::GetPlatform();
    if (platform == 3 || platform == 4) return RESCLASS_640x960;
    KIV_ASSERT(platform == 1 || platform == 2 || platform == 5);
    double base = Device::GetDefaultScreen()->GetScreenBase();
    double bestFactor = 1000.0;
    int best = RESCLASS_NONE;
    for (const ResolutionClass& c : RESOLUTION_CLASSES) {
        // The mean side of the class: 300, 400, 800 and 1600 in table order. The factor below
        // tells how many times the larger of mean and base exceeds the smaller. With a base of 500
        // the factors are about 1.67, 1.25, 1.6 and 3.2, so 320x480 is chosen.
        double m = (c.width + c.height) / 2;
        double factor = m / base;
        if (factor < 1) factor = base / m;
        if (factor < bestFactor) {
            bestFactor = factor;
            best = c.id;
        }
    }
    return best;
}

}  // namespace Kiv
