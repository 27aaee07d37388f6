// Root of every framework and game class: an intrusive reference count whose last release queues the
// object for destruction at the end of the frame (Object::DeleteUnused), plus the block weak references
// share.
#pragma once

#include <cstdint>

namespace Kiv {

class Object;

// Shared by all WeakRefs to one object; outlives the object while any WeakRef still uses it.
struct WeakRefBlock {
    Object* target;
    int32_t weakCount;
};

// Set by _FreeLibrary: from then on objects whose count reaches zero are left alone.
extern bool g_kivExiting;

class Object {
public:
    // Count 1, held by the deferred-deletion list until the end of the frame.
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void AddRef() { ++refCount; }
    // Drops one reference; at zero the object is queued, never destroyed at once.
    void Release();
    int GetRefCount() const { return refCount; }

    // The weak block of this object, created on first use (WeakRef only).
    WeakRefBlock* _GetWeakBlock();

    // Destroys the objects released since the last call; the kernel calls it once per frame tick.
    static void DeleteUnused();
    static void FreeStatics();
    // Number of entries waiting in the deferred-deletion list.
    static int _GetAutoDeleteCount() { return _autoDeleteCount; }

private:
    void AppendToAutoDelete();

    int32_t refCount;
    WeakRefBlock* weakBlock;

    static Object** _autoDeleteObjects;
    static int _autoDeleteCount;
    static int _autoDeleteSize;
};

}  // namespace Kiv
