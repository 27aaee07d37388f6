/*
 * Serves the framework's device requests from the kernel, the platform layer and the engine.
 * Picture loading has three paths: a plain file becomes its own texture, a sheet item shares its
 * page's texture through the page cell, and a composite is assembled in memory from its parts.
 * Storage, screen and picture lists come from kernelApp, so these calls need a living kernel.
 */
#include "KIV_PDDeviceImpl.h"

#include <cstdio>

#include "KIV_ByteStreamReaderOnFile.h"
#include "KIV_ByteStreamWriterOnFile.h"
#include "KIV_Device.h"
#include "KIV_Image.h"
#include "KIV_KernelApp.h"
#include "KIV_LocalStr.h"
#include "KIV_PDScreenImpl.h"
#include "KIV_PlatformAPI.h"
#include "KIV_TextureImpl.h"
#include "vorra/Clock.h"
#include "vorra/Engine.h"

namespace Kiv {

int PDDeviceImpl::GetPlatform() {
    return PAPI_GetPlatform();
}

int PDDeviceImpl::GetStore() {
    return PAPI_GetStore();
}

// The name outlives the temporary reference until the end of the frame.
Str* PDDeviceImpl::GetName() {
    return PAPI_GetDeviceName().Get();
}

PDScreen* PDDeviceImpl::GetDefaultScreen() {
    return kernelApp->GetPDScreen();
}

Storage* PDDeviceImpl::GetStorage() {
    return kernelApp->GetStorage();
}

void PDDeviceImpl::FlushStorage() {
    kernelApp->SaveState();
}

// --- Frame rate ---

int PDDeviceImpl::MapRate(int rate, bool touchTest) {
    // Named rate classes become numbers first, so the caps below apply to them as well. During a
    // touch test the lower of the two caps wins.
    if (rate == Device::FPS_CLASS_IDLE) rate = IDLE_RATE;
    if (rate == Device::FPS_CLASS_MIDDLE) rate = MIDDLE_RATE;
    if (rate > MAX_RATE) rate = MAX_RATE;
    if (touchTest && rate > TOUCH_TEST_MAX_RATE) rate = TOUCH_TEST_MAX_RATE;
    return rate;
}

void PDDeviceImpl::SetFrameTimer(int rate) {
    int mapped = MapRate(rate, Device::IsTouchTestRunning());
    // Compares the mapped rate, so two requests that end at the same rate do not rebuild the frame
    // task.
    if (mapped == kernelApp->GetFrameRate()) return;
    kernelApp->SetFrameRate(mapped);
    kernelApp->ConfigureFrameTimer();
}

// --- Image registry ---

PDImageResource* PDDeviceImpl::GetImageResource(int index) {
    return kernelApp->GetImageResources()->GetAt(index);
}

int PDDeviceImpl::GetImageResourceCount() {
    return kernelApp->GetImageResources()->GetCount();
}

static PDImageResourceEx* AsSheetItem(PDImageResource* resource) {
    PDImageResourceEx* ex = dynamic_cast<PDImageResourceEx*>(resource);
    return ex && ex->IsSheetItem() ? ex : nullptr;
}

// Picks the first candidate that needs no new sheet page: one that is not a sheet item, or one
// whose page is already loaded. Null means that every candidate waits on an unloaded page, or that
// the list is empty.
PDImageResource* PDDeviceImpl::GetBestDuplicateImageResource(Array<PDImageResource*>* list) {
    for (PDImageResource* resource : *list) {
        PDImageResourceEx* item = AsSheetItem(resource);
        if (!item || item->GetPageCell()->IsLoaded()) return resource;
    }
    return nullptr;
}

static TextureImpl* LoadTexture(Str* file) {
    std::shared_ptr<vorra::Texture> texture = vorra::Engine::Get().Textures().Load(file->GetString());
    KIV_ASSERT(texture != nullptr);
    return new TextureImpl(std::move(texture));
}

Image* PDDeviceImpl::LoadImage(PDImageResource* resource, bool load) {
    // Without loading, the image carries only its resource and no texture.
    if (!load) return new Image(nullptr, ImageRect{}, resource);
    PDImageResourceEx* ex = dynamic_cast<PDImageResourceEx*>(resource);
    if (ex && ex->IsComposite()) {
        // Composites are not cached here: each call assembles the bitmap and makes a new texture.
        TextureImpl* texture = new TextureImpl(vorra::Texture::FromBitmap(AssembleComposite(ex)));
        return new Image(texture, ImageRect{}, resource);
    }
    if (!ex) return new Image(LoadTexture(resource->GetFullName()), ImageRect{}, resource);
    PDPageCell* cell = ex->GetPageCell();
    // The first item used from a page loads it; later ones find it in the shared cell and differ
    // only in their rectangle.
    if (!cell->IsLoaded()) cell->SetTexture(LoadTexture(ex->GetPage()));
    ImageRect rect{static_cast<float>(ex->GetX()), static_cast<float>(ex->GetY()),
                   static_cast<float>(ex->GetWidth()), static_cast<float>(ex->GetHeight())};
    return new Image(cell->GetTexture(), rect, resource);
}

// --- Composites ---

static vorra::Bitmap DecodeResource(Str* file) {
    std::vector<std::uint8_t> bytes;
    bool read = vorra::Engine::Get().Resources().ReadAll(file->GetString(), &bytes);
    KIV_ASSERT(read);
    vorra::Bitmap picture;
    bool decoded =
        vorra::DecodeImage(bytes.data(), bytes.size(), vorra::ImageKindForName(file->GetString()), &picture);
    KIV_ASSERT(decoded);
    KIV_ASSERT(picture.width > 0);
    KIV_ASSERT(picture.height > 0);
    return picture;
}

// Copies a w x h block of source pixels to (dx, dy); pixels falling outside the destination are dropped.
// rotated: destination (x, y) takes source (column y, row h - 1 - x), so the block lands h wide and w high.
static void CopyBlock(const vorra::Bitmap& source, int sx, int sy, int w, int h, bool rotated,
                      vorra::Bitmap* out, int dx, int dy) {
    // The source block must lie fully inside its picture, whereas the destination is clipped pixel
    // by pixel below.
    KIV_ASSERT(sx >= 0 && sy >= 0 && sx + w <= source.width && sy + h <= source.height);
    const int outW = rotated ? h : w;
    const int outH = rotated ? w : h;
    for (int y = 0; y < outH; ++y) {
        if (dy + y < 0 || dy + y >= out->height) continue;
        for (int x = 0; x < outW; ++x) {
            if (dx + x < 0 || dx + x >= out->width) continue;
            // A quarter turn clockwise: a block 3 wide and 2 high lands 2 wide and 3 high, its
            // lower left pixel (0, 1) going to (0, 0) and its upper right pixel (2, 0) to (1, 2).
            const int srcX = rotated ? sx + y : sx + x;
            const int srcY = rotated ? sy + h - 1 - x : sy + y;
            const std::uint8_t* from = source.Pixel(srcX, srcY);
            std::uint8_t* to = out->Pixel(dx + x, dy + y);
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = from[3];
        }
    }
}

// Parts form a grid of three columns, index 0 at the top left and the row given by i / 3. Left
// width comes from part 3, top height from part 1 and the middle cell from the centre part, which
// must therefore exist. With lw 10, cw 20, th 8 and ch 30, part 5 is placed at (30, 8).
vorra::Bitmap PDDeviceImpl::AssembleComposite(PDImageResourceEx* composite) {
    vorra::Bitmap out(composite->GetWidth(), composite->GetHeight());
    const int lw = composite->GetPlacedWidth(3);
    const int cw = composite->GetPart(PDImageResourceEx::CENTRE_PART)->GetWidth();
    const int th = composite->GetPlacedHeight(1);
    const int ch = composite->GetPart(PDImageResourceEx::CENTRE_PART)->GetHeight();
    const int columns[3] = {0, lw, lw + cw};
    const int rows[3] = {0, th, th + ch};
    vorra::Bitmap page;
    for (int i = 0; i < PDImageResourceEx::PART_COUNT; ++i) {
        PDImageResource* part = composite->GetPart(i);
        if (!part) continue;
        const int dx = columns[i % 3];
        const int dy = rows[i / 3];
        if (PDImageResourceEx* item = AsSheetItem(part)) {
            // Every sheet-item part comes from the page of the first one, decoded once.
            if (page.width == 0) page = DecodeResource(item->GetPage());
            CopyBlock(page, item->GetX(), item->GetY(), item->GetWidth(), item->GetHeight(),
                      composite->IsPartRotated(i), &out, dx, dy);
            continue;
        }
        vorra::Bitmap own = DecodeResource(part->GetFullName());
        // The grid was laid out from the declared sizes, so a file of another size would overlap
        // its neighbours or leave gaps.
        KIV_ASSERT(own.width == part->GetWidth());
        KIV_ASSERT(own.height == part->GetHeight());
        CopyBlock(own, 0, 0, own.width, own.height, false, &out, dx, dy);
    }
    return out;
}

// --- Files ---

ByteStreamReader* PDDeviceImpl::CreateResourceByteReader(Str* name) {
    ByteStreamReader* reader = PAPI_OpenBinaryFile(name->GetChars());
    KIV_ASSERT(reader != nullptr);
    return reader;
}

std::string PDDeviceImpl::WritablePath(Str* name) {
    // No separator is inserted, so the directory string has to end with its own.
    return vorra::Engine::Get().WritableDir() + name->GetString();
}

ByteStreamWriter* PDDeviceImpl::CreateBinaryFile(Str* name) {
    return ByteStreamWriterOnFile::CreateFile(WritablePath(name).c_str());
}

ByteStreamReader* PDDeviceImpl::OpenBinaryFile(Str* name) {
    return ByteStreamReaderOnFile::OpenFile(WritablePath(name).c_str());
}

bool PDDeviceImpl::IsFileExist(Str* name) {
    // A file counts as existing only if it can be opened for reading.
    std::FILE* file = std::fopen(WritablePath(name).c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool PDDeviceImpl::DeleteFile(Str* name) {
    // Also false when there was no such file.
    return std::remove(WritablePath(name).c_str()) == 0;
}

// --- Services ---

int PDDeviceImpl::GetRandomSeed() {
    // Clearing the top bit keeps the seed from being negative: a tick of 0x80000005 gives 5.
    return static_cast<int>(_GetCurrentTick() & 0x7FFFFFFFu);
}

bool PDDeviceImpl::OpenURL(Str* url) {
    // The touch test reports success without leaving the application for a browser.
    if (Device::IsTouchTestRunning()) return true;
    return PAPI_OpenURL(url);
}

int64_t PDDeviceImpl::GetTimeSecUTC() {
    return vorra::TheClock().UtcSeconds();
}

int PDDeviceImpl::LocaleOf(Str* language) {
    static const struct {
        const char* code;
        int locale;
    } LOCALES[] = {{"ru", LocalStr::LOCALE_RUSSIAN},
                   {"de", LocalStr::LOCALE_GERMAN},
                   {"fr", LocalStr::LOCALE_FRENCH},
                   {"es", LocalStr::LOCALE_SPANISH},
                   {"it", LocalStr::LOCALE_ITALIAN}};
    if (!language) return LocalStr::LOCALE_ENGLISH;
    for (const auto& entry : LOCALES) {
        // The code must match exactly: "de" gives German, while "de-AT" or "DE" falls through to
        // English, as does a null language.
        if (language->GetString() == entry.code) return entry.locale;
    }
    return LocalStr::LOCALE_ENGLISH;
}

int PDDeviceImpl::GetLocale() {
    return LocaleOf(PAPI_GetLanguage());
}

bool PDDeviceImpl::IsInternetAvailable() {
    return PAPI_IsInternetAvailable();
}

}  // namespace Kiv
