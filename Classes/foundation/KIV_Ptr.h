// Owning reference: holds one count on its object for as long as it points to it. Used for every stored
// object pointer (members, statics, locals that must keep an object past the frame).
#pragma once

#include <type_traits>
#include <utility>

#include "KIV_Assert.h"
#include "KIV_Object.h"

namespace Kiv {

template <class T>
class Ptr {
public:
    Ptr() : pointer(nullptr) {}
    Ptr(std::nullptr_t) : pointer(nullptr) {}
    Ptr(T* p) : pointer(p) { Retain(pointer); }
    Ptr(const Ptr& other) : pointer(other.pointer) { Retain(pointer); }
    Ptr(Ptr&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr(const Ptr<U>& other) : pointer(other.Get()) {
        Retain(pointer);
    }
    ~Ptr() {
        T* old = std::exchange(pointer, nullptr);
        Drop(old);
    }

    Ptr& operator=(T* p) {
        AssignPointer(p);
        return *this;
    }
    Ptr& operator=(const Ptr& other) {
        AssignPointer(other.pointer);
        return *this;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr& operator=(const Ptr<U>& other) {
        AssignPointer(other.Get());
        return *this;
    }
    Ptr& operator=(Ptr&& other) noexcept {
        if (this == &other) return *this;
        T* old = std::exchange(pointer, std::exchange(other.pointer, nullptr));
        Drop(old);
        return *this;
    }

    // Stores p, counts it, then releases the previous object; storing the current pointer changes nothing.
    void AssignPointer(T* p) {
        if (p == pointer) return;
        T* old = pointer;
        pointer = p;
        Retain(pointer);
        Drop(old);
    }

    T* operator->() const {
        KIV_ASSERT(pointer != nullptr);
        return pointer;
    }
    T& operator*() const {
        KIV_ASSERT(pointer != nullptr);
        return *pointer;
    }
    operator T*() const { return pointer; }
    T* Get() const { return pointer; }

private:
    static void Retain(T* p) {
        if (p) static_cast<Object*>(p)->AddRef();
    }
    static void Drop(T* p) {
        if (p) static_cast<Object*>(p)->Release();
    }

    T* pointer;
};

}  // namespace Kiv
