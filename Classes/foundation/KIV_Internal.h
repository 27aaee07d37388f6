// Shared helpers of the container templates and the string classes: which elements are counted, how keys
// are ordered, and the byte-string searches Str and StringBuilder have in common.
#pragma once

#include <string>
#include <type_traits>

#include "KIV_Object.h"

namespace Kiv {

class Str;

// Object pointers stored in a container are counted; plain values are not.
template <class T>
inline constexpr bool KivIsCounted = std::is_pointer_v<T>;

template <class T>
inline void KivRetain(T value) {
    if constexpr (KivIsCounted<T>) {
        if (value) static_cast<Object*>(value)->AddRef();
    }
}

template <class T>
inline void KivRelease(T value) {
    if constexpr (KivIsCounted<T>) {
        if (value) static_cast<Object*>(value)->Release();
    }
}

// Byte-wise order of two texts (a proper prefix first); both must be non-null.
int KivCompareStr(Str* a, Str* b);

// Key order of Map and Set: Str keys by text, everything else by value.
template <class K>
struct KivKeyLess {
    bool operator()(const K& a, const K& b) const { return a < b; }
};

template <>
struct KivKeyLess<Str*> {
    bool operator()(Str* a, Str* b) const { return KivCompareStr(a, b) < 0; }
};

namespace Internal {

// Searches on byte strings, exact or with ASCII folding; the rules are those of Str::IndexOf / LastIndexOf.
int IndexOf(const std::string& text, const std::string& find, int start, bool noCase);
int LastIndexOf(const std::string& text, const std::string& find, int start, bool noCase);
bool StartsWith(const std::string& text, const std::string& prefix, bool noCase);
bool EndsWith(const std::string& text, const std::string& suffix, bool noCase);
// Replaces every occurrence left to right, never searching inserted text again; returns the count.
int ReplaceAll(std::string& text, const std::string& find, const std::string& with, bool noCase);

}  // namespace Internal

}  // namespace Kiv
