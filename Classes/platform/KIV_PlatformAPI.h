// The platform API: the flat functions through which the backends, the kernel, fonts and audio reach the host
// platform (platform and store, the display, the shipped resource files and how they are read, font and
// sound file names, links, keeping the screen on, the network, the indents). Answers as the Android build.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KIV_Array.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class CppLineReader;
class ByteStreamReader;

inline constexpr int PAPI_PLATFORM_ANDROID = 5;
// Store codes. 1 and 3 are stores of other platforms; NONE is a build that belongs to no store (a desktop
// distribution): every store-dependent path answers it without a store link.
inline constexpr int PAPI_STORE_APPLE = 1;
inline constexpr int PAPI_STORE_BLACKBERRY = 3;
inline constexpr int PAPI_STORE_GOOGLEPLAY = 4;
inline constexpr int PAPI_STORE_AMAZON = 5;
inline constexpr int PAPI_STORE_SAMSUNG = 6;
inline constexpr int PAPI_STORE_NONE = 7;

// ---- start and per frame ----
void PAPI_Init();      // the resource list, the audio files, the unscrambler on the loader; forgets the store
void PAPI_Shutdown();  // forgets the lists and the store code
// Receives the indents PAPI_Frame reads (left, top, right, bottom); the kernel installs its SetWindowIndent.
using PAPI_IndentHandler = void (*)(int left, int top, int right, int bottom);
void PAPI_SetIndentHandler(PAPI_IndentHandler handler);
void PAPI_Frame();

// ---- resources ----
Ptr<Array<Str*>> PAPI_GetResourceList(const char* ext);   // null: the whole list
CppLineReader* PAPI_OpenTextFile(const char* name);       // the caller deletes it; null when unreadable
ByteStreamReader* PAPI_OpenBinaryFile(const char* name);  // an Object; null when unreadable
// The unscrambling every resource read goes through: in place, when the name calls for it.
void PAPI_UnscrambleResource(const char* name, std::uint8_t* data, std::size_t size);
Ptr<Str> PAPI_GetFontPathName(Str* name);
Ptr<Str> PAPI_GetAudioPathName(Str* name);

// ---- platform, store, display ----
int PAPI_GetPlatform();
int PAPI_GetStore();
void PAPI_GetDisplaySize(int* width, int* height);
double PAPI_GetDisplayBase();
int PAPI_GetDisplayOrientation();
bool PAPI_IsScreenRotatable();
bool PAPI_IsNativeTimerSupported();
bool PAPI_IsTouchTestRequested();
double PAPI_GetDPI();
double PAPI_GetComfortTouchSize();
Ptr<Str> PAPI_GetDeviceName();

// ---- host services ----
bool PAPI_OpenURL(Str* url);  // only http, https and store links; the opener's real answer
void PAPI_SetKeepScreenOn(bool on);
bool PAPI_IsInternetAvailable();
Ptr<Str> PAPI_GetLanguage();  // the host's two letters
// The address news files are fetched from (the host's "news-base"); empty when none is configured or the
// configured one is not an http or https address, and then nothing is ever fetched.
Ptr<Str> PAPI_GetNewsBase();

}  // namespace Kiv
