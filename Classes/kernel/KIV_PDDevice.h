// The device backend: platform and store codes, screens, the settings storage, files of the resources and
// of the writable directory, the frame rate, the image registry and image loading, time, language and the
// network. Device forwards to it; the desktop backend is PDDeviceImpl.
#pragma once

#include <cstdint>

#include "KIV_Array.h"
#include "KIV_ByteStreamReader.h"
#include "KIV_ByteStreamWriter.h"
#include "KIV_Object.h"
#include "KIV_PDImageResource.h"
#include "KIV_PDScreen.h"
#include "KIV_Storage.h"
#include "KIV_Str.h"

namespace Kiv {

class Image;

class PDDevice : public virtual Object {
public:
    // --- The machine ---
    virtual int GetPlatform() = 0;
    virtual int GetKernel() = 0;
    virtual int GetStore() = 0;
    virtual Str* GetName() = 0;
    virtual PDScreen* GetDefaultScreen() = 0;
    virtual PDScreen* GetScreen(int index) = 0;
    virtual int GetScreenCount() = 0;

    // --- Settings ---
    virtual Storage* GetStorage() = 0;
    virtual void FlushStorage() = 0;

    // --- Frames: a rate value (plain frames per second, or the symbolic 1000, 1001, 1002) ---
    virtual void SetFrameTimer(int rate) = 0;

    // --- Images ---
    virtual PDImageResource* GetImageResource(int index) = 0;
    virtual int GetImageResourceCount() = 0;
    // The first resource that is no sheet item, or whose page is already loaded; null when none.
    virtual PDImageResource* GetBestDuplicateImageResource(Array<PDImageResource*>* list) = 0;
    // load false: an unloaded image bound to the resource.
    virtual Image* LoadImage(PDImageResource* resource, bool load) = 0;

    // --- Files: resources (read-only) and the writable directory ---
    virtual ByteStreamReader* CreateResourceByteReader(Str* name) = 0;
    virtual ByteStreamWriter* CreateBinaryFile(Str* name) = 0;
    virtual ByteStreamReader* OpenBinaryFile(Str* name) = 0;
    virtual bool IsFileExist(Str* name) = 0;
    virtual bool DeleteFile(Str* name) = 0;

    // --- Services ---
    virtual int GetRandomSeed() = 0;
    virtual int GetProperty(int id, int defaultValue) = 0;
    virtual Object* GetExtension(int id) = 0;
    virtual bool OpenURL(Str* url) = 0;
    virtual int64_t GetTimeSecUTC() = 0;
    virtual int GetLocale() = 0;
    virtual bool IsInternetAvailable() = 0;
};

}  // namespace Kiv
