// Ordered set object of unique elements (Str by text), each counted once. Used for name lists such as the
// image-list sheet names.
#pragma once

#include <set>

#include "KIV_Internal.h"
#include "KIV_Object.h"

namespace Kiv {

template <class T>
class Set : public Object {
public:
    Set() = default;
    ~Set() override { Clear(); }

    int GetCount() const { return static_cast<int>(elements.size()); }
    // Inserts x unless an equal element is present.
    void Add(T x) {
        if (elements.find(x) != elements.end()) return;
        KivRetain(x);
        elements.insert(x);
    }
    bool Contains(T x) const { return elements.find(x) != elements.end(); }
    void Clear() {
        std::set<T, KivKeyLess<T>> removed;
        removed.swap(elements);
        for (T x : removed)
            KivRelease(x);
    }

    typename std::set<T, KivKeyLess<T>>::const_iterator begin() const { return elements.begin(); }
    typename std::set<T, KivKeyLess<T>>::const_iterator end() const { return elements.end(); }

private:
    std::set<T, KivKeyLess<T>> elements;
};

}  // namespace Kiv
