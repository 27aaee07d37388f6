// The desktop device backend: platform answers through the platform API, the kernel's storage, screen and
// image registry, files of the writable directory, the frame rate handed to the kernel, and image loading:
// loose files and image-list pages through the engine's texture cache, nine-part composites assembled into
// one texture whose pixels the engine keeps.
#pragma once

#include "KIV_PDDevice.h"
#include "KIV_PDImageResourceEx.h"
#include "vorra/Bitmap.h"

namespace Kiv {

class PDDeviceImpl : public PDDevice {
public:
    static constexpr int KERNEL = 2;
    static constexpr int MAX_RATE = 60;
    static constexpr int MIDDLE_RATE = 30;
    static constexpr int IDLE_RATE = 1;
    static constexpr int TOUCH_TEST_MAX_RATE = 30;

    int GetPlatform() override;
    int GetKernel() override { return KERNEL; }
    int GetStore() override;
    Str* GetName() override;
    PDScreen* GetDefaultScreen() override;
    PDScreen* GetScreen(int) override { return GetDefaultScreen(); }
    int GetScreenCount() override { return 1; }

    Storage* GetStorage() override;
    void FlushStorage() override;

    // 1000 → 1, 1001 → 30, 1002 and above 60 → 60; at most 30 during the touch test.
    void SetFrameTimer(int rate) override;
    static int MapRate(int rate, bool touchTest);

    PDImageResource* GetImageResource(int index) override;
    int GetImageResourceCount() override;
    PDImageResource* GetBestDuplicateImageResource(Array<PDImageResource*>* list) override;
    Image* LoadImage(PDImageResource* resource, bool load) override;

    ByteStreamReader* CreateResourceByteReader(Str* name) override;
    ByteStreamWriter* CreateBinaryFile(Str* name) override;
    ByteStreamReader* OpenBinaryFile(Str* name) override;
    bool IsFileExist(Str* name) override;
    bool DeleteFile(Str* name) override;

    // The millisecond tick as a non-negative 31-bit number.
    int GetRandomSeed() override;
    int GetProperty(int id, int defaultValue) override { return id == 0 ? 0 : defaultValue; }
    Object* GetExtension(int) override { return nullptr; }
    bool OpenURL(Str* url) override;
    int64_t GetTimeSecUTC() override;
    int GetLocale() override;
    static int LocaleOf(Str* language);
    bool IsInternetAvailable() override;

    // Assembles a composite's parts into one picture (exposed for tests and the benchmark).
    static vorra::Bitmap AssembleComposite(PDImageResourceEx* composite);

private:
    static std::string WritablePath(Str* name);
};

}  // namespace Kiv
