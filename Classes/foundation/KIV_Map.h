// Ordered map object with unique keys (Str keys by text, numbers by value) and its enumerator; counted
// keys and values hold one reference each. Used for view states, storage nodes, caches and resource maps.
#pragma once

#include <map>

#include "KIV_Array.h"
#include "KIV_Assert.h"
#include "KIV_Internal.h"
#include "KIV_Object.h"

namespace Kiv {

template <class K, class V>
class Map : public Object {
public:
    using Tree = std::map<K, V, KivKeyLess<K>>;

    Map() = default;
    ~Map() override { Clear(); }

    int GetCount() const { return static_cast<int>(tree.size()); }

    // Inserts a pair whose key must not be present yet.
    void AddNew(K k, V v) {
        KIV_ASSERT(tree.find(k) == tree.end());
        KivRetain(k);
        KivRetain(v);
        tree.emplace(k, v);
    }
    // Inserts or replaces the value; a present key object stays in place.
    void Set(K k, V v) {
        auto it = tree.find(k);
        if (it == tree.end()) {
            AddNew(k, v);
            return;
        }
        KivRetain(v);
        V old = it->second;
        it->second = v;
        KivRelease(old);
    }
    // The stored value (no reference added), or fallback when k is absent.
    V TryGet(K k, V fallback) const {
        auto it = tree.find(k);
        return it == tree.end() ? fallback : it->second;
    }
    bool ContainsKey(K k) const { return tree.find(k) != tree.end(); }
    bool Remove(K k) {
        auto it = tree.find(k);
        if (it == tree.end()) return false;
        K oldKey = it->first;
        V oldValue = it->second;
        tree.erase(it);
        KivRelease(oldKey);
        KivRelease(oldValue);
        return true;
    }
    void Clear() {
        Tree removed;
        removed.swap(tree);
        for (auto& [k, v] : removed) {
            KivRelease(k);
            KivRelease(v);
        }
    }
    void Assign(Map<K, V>* other) {
        KIV_ASSERT(other != nullptr);
        if (other == this) return;
        Clear();
        for (auto& [k, v] : other->tree)
            AddNew(k, v);
    }
    // A new array of the keys in ascending order.
    Array<K>* GetKeys() const {
        Array<K>* keys = new Array<K>();
        for (auto& entry : tree)
            keys->Add(entry.first);
        return keys;
    }

    // Read-only iteration in key order; the map must not change during the loop.
    typename Tree::const_iterator begin() const { return tree.begin(); }
    typename Tree::const_iterator end() const { return tree.end(); }

private:
    Tree tree;
};

// Walks one map in ascending key order. The map is not counted: the caller keeps it alive and unchanged.
template <class K, class V>
class MapEnumerator : public Object {
public:
    explicit MapEnumerator(Map<K, V>* walked) : map(walked), started(false) { KIV_ASSERT(walked != nullptr); }

    // First call: the smallest key; later calls: the next key. False once past the last pair.
    bool MoveNext() {
        if (!started) {
            started = true;
            position = map->begin();
        } else if (position != map->end()) {
            ++position;
        }
        return position != map->end();
    }
    K GetKey() const {
        KIV_ASSERT(started && position != map->end());
        return position->first;
    }
    V GetValue() const {
        KIV_ASSERT(started && position != map->end());
        return position->second;
    }

private:
    Map<K, V>* map;
    typename Map<K, V>::Tree::const_iterator position;
    bool started;
};

}  // namespace Kiv
