// Fixed-size one- and two-dimensional array objects. FixedArray2 element (x, y) lives at x * height + y;
// the board is a FixedArray2<int>. Object-pointer elements of FixedArray2 are counted.
#pragma once

#include <climits>
#include <memory>
#include <new>

#include "KIV_Assert.h"
#include "KIV_Internal.h"
#include "KIV_Object.h"

namespace Kiv {

namespace Internal {

// Value-initialised block (false / 0 / null); failing to get memory is a programming error.
template <class T>
std::unique_ptr<T[]> AllocateBlock(int count) {
    T* block = new (std::nothrow) T[count]();
    KIV_ASSERT(block != nullptr);
    return std::unique_ptr<T[]>(block);
}

}  // namespace Internal

template <class T>
class FixedArray1 : public Object {
public:
    FixedArray1() : count(0) {}

    // Same count: contents stay. Otherwise a fresh zeroed block of n elements (none for n == 0).
    void SetSize(int n) {
        KIV_ASSERT(n >= 0);
        if (n == count) return;
        block.reset();
        count = 0;
        if (n == 0) return;
        block = Internal::AllocateBlock<T>(n);
        count = n;
    }
    int GetCount() const { return count; }
    T GetAt(int i) const {
        KIV_ASSERT(i >= 0 && i < count);
        return block[i];
    }
    void SetAt(int i, T v) {
        KIV_ASSERT(i >= 0 && i < count);
        block[i] = v;
    }

private:
    std::unique_ptr<T[]> block;
    int count;
};

template <class T>
class FixedArray2 : public Object {
public:
    FixedArray2() : width(0), height(0) {}
    FixedArray2(int w, int h) : width(0), height(0) { SetSize(w, h); }
    ~FixedArray2() override { Clear(); }

    // Same sizes: contents stay. Otherwise the old contents are released and every cell is zeroed.
    void SetSize(int w, int h) {
        if (w == width && h == height) return;
        Clear();
        KIV_ASSERT(w > 0 && h > 0 && w <= INT_MAX / h);
        block = Internal::AllocateBlock<T>(w * h);
        width = w;
        height = h;
    }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    T GetAt(int x, int y) const { return block[IndexOf(x, y)]; }
    void SetAt(int x, int y, T v) {
        int index = IndexOf(x, y);
        KivRetain(v);
        T old = block[index];
        block[index] = v;
        KivRelease(old);
    }
    void Fill(T v) {
        for (int i = 0; i < width * height; ++i) {
            KivRetain(v);
            T old = block[i];
            block[i] = v;
            KivRelease(old);
        }
    }
    // Releases every element and leaves the array 0 x 0.
    void Clear() {
        std::unique_ptr<T[]> old = std::move(block);
        int cells = width * height;
        width = 0;
        height = 0;
        for (int i = 0; i < cells; ++i)
            KivRelease(old[i]);
    }
    FixedArray2<T>* Copy() const {
        FixedArray2<T>* copy = new FixedArray2<T>();
        if (width == 0) return copy;
        copy->SetSize(width, height);
        for (int i = 0; i < width * height; ++i) {
            KivRetain(block[i]);
            copy->block[i] = block[i];
        }
        return copy;
    }

private:
    int IndexOf(int x, int y) const {
        KIV_ASSERT(x >= 0 && x < width && y >= 0 && y < height);
        return x * height + y;
    }

    std::unique_ptr<T[]> block;
    int width;
    int height;
};

}  // namespace Kiv
