// Growable array object; Object-pointer elements are counted (one reference per stored place), plain
// values are not. The list type of the whole framework.
#pragma once

#include <type_traits>
#include <vector>

#include "KIV_Assert.h"
#include "KIV_Internal.h"
#include "KIV_Object.h"

namespace Kiv {

template <class T>
class Array : public Object {
public:
    Array() = default;
    ~Array() override { Clear(); }

    int GetCount() const { return static_cast<int>(items.size()); }

    // Adding
    void Add(T x) {
        KivRetain(x);
        items.push_back(x);
    }
    void Add(T x, int n) {
        KIV_ASSERT(n >= 0);
        for (int i = 0; i < n; ++i)
            Add(x);
    }
    // Appends src's elements index ... index + n - 1; n == 0 appends nothing whatever the index.
    void AddRange(Array<T>* src, int index, int n) {
        KIV_ASSERT(src != nullptr && src != this);
        if (n == 0) return;
        KIV_ASSERT(index >= 0 && index < src->GetCount() && n > 0 && n <= src->GetCount() - index);
        for (int i = index; i < index + n; ++i)
            Add(src->items[i]);
    }
    void Insert(int index, T x) {
        KIV_ASSERT(index >= 0 && index <= GetCount());
        KivRetain(x);
        items.insert(items.begin() + index, x);
    }
    // Inserts before the first element whose text is not less than s's; returns that index.
    int InsertSorted(Str* s) requires std::is_same_v<T, Str*> {
        int lo = 0;
        int hi = GetCount();
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            if (KivCompareStr(items[mid], s) < 0) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        Insert(lo, s);
        return lo;
    }

    // Reading (no reference is added)
    T GetAt(int index) const {
        KIV_ASSERT(index >= 0 && index < GetCount());
        return items[index];
    }
    T GetFirst() const {
        KIV_ASSERT(!items.empty());
        return items.front();
    }
    T GetLast() const {
        KIV_ASSERT(!items.empty());
        return items.back();
    }
    // Identity search: same pointer or equal plain value.
    int IndexOf(T x, int start = 0) const {
        KIV_ASSERT(start >= 0 && (start == 0 || start < GetCount()));
        for (int i = start; i < GetCount(); ++i) {
            if (items[i] == x) return i;
        }
        return -1;
    }
    bool Contains(T x) const { return IndexOf(x) >= 0; }

    // Changing
    void SetAt(int index, T x) {
        KIV_ASSERT(index >= 0 && index < GetCount());
        KivRetain(x);
        T old = items[index];
        items[index] = x;
        KivRelease(old);
    }
    bool Remove(T x) {
        int index = IndexOf(x);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) {
        KIV_ASSERT(index >= 0 && index < GetCount());
        T old = items[index];
        items.erase(items.begin() + index);
        KivRelease(old);
    }
    void RemoveRange(int index, int n) {
        if (n == 0) return;
        KIV_ASSERT(index >= 0 && index < GetCount() && n > 0 && n <= GetCount() - index);
        std::vector<T> removed(items.begin() + index, items.begin() + index + n);
        items.erase(items.begin() + index, items.begin() + index + n);
        for (T old : removed)
            KivRelease(old);
    }
    // Shrinks by releasing the tail or grows with null pointers / zeros.
    void SetSize(int n) {
        KIV_ASSERT(n >= 0);
        if (n < GetCount()) {
            RemoveRange(n, GetCount() - n);
            return;
        }
        items.resize(n, T{});
    }
    void Clear() {
        std::vector<T> removed;
        removed.swap(items);
        for (T old : removed)
            KivRelease(old);
    }
    // A new array with the same elements, each counted again.
    Array<T>* Copy() const {
        Array<T>* copy = new Array<T>();
        copy->items.reserve(items.size());
        for (T x : items)
            copy->Add(x);
        return copy;
    }

    // Read-only iteration; the array must not change during the loop.
    typename std::vector<T>::const_iterator begin() const { return items.begin(); }
    typename std::vector<T>::const_iterator end() const { return items.end(); }

private:
    std::vector<T> items;
};

}  // namespace Kiv
