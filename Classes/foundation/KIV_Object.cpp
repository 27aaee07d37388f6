#include "KIV_Object.h"

#include <algorithm>

#include "KIV_Assert.h"

namespace Kiv {

bool g_kivExiting = false;

// The list is reachable through a static pointer for the whole run and never shrinks, so it is never freed.
Object** Object::_autoDeleteObjects = nullptr;
int Object::_autoDeleteCount = 0;
int Object::_autoDeleteSize = 0;

Object::Object() : refCount(1), weakBlock(nullptr) {
    AppendToAutoDelete();
}

Object::~Object() {
    if (!weakBlock) return;
    if (weakBlock->weakCount != 0) {
        weakBlock->target = nullptr;
        return;
    }
    delete weakBlock;
}

void Object::AppendToAutoDelete() {
    if (_autoDeleteCount == _autoDeleteSize) {
        int newSize = _autoDeleteSize == 0 ? 512 : _autoDeleteSize * 2;
        Object** grown = new Object*[newSize];
        std::copy(_autoDeleteObjects, _autoDeleteObjects + _autoDeleteCount, grown);
        delete[] _autoDeleteObjects;
        _autoDeleteObjects = grown;
        _autoDeleteSize = newSize;
    }
    _autoDeleteObjects[_autoDeleteCount++] = this;
}

void Object::Release() {
    if (--refCount != 0) return;
    if (g_kivExiting) return;
    refCount = 1;
    AppendToAutoDelete();
}

WeakRefBlock* Object::_GetWeakBlock() {
    if (!weakBlock) weakBlock = new WeakRefBlock{this, 0};
    return weakBlock;
}

void Object::DeleteUnused() {
    // Destructors release further objects, which append to the list; they are handled in the same pass.
    for (int i = 0; i < _autoDeleteCount; ++i) {
        Object* object = _autoDeleteObjects[i];
        KIV_ASSERT(object->refCount >= 1);
        if (--object->refCount != 0) continue;
        object->refCount = 1;
        delete object;
    }
    _autoDeleteCount = 0;
}

void Object::FreeStatics() {}

}  // namespace Kiv
