/*
 * Keeps application names in a map keyed by id, which a subclass fills through AddApp.
 */
#include "KIV_Apps.h"

#include "KIV_Assert.h"

namespace Kiv {

Apps::Apps() : apps(new Map<int, Str*>()) {}

Str* Apps::GetAppName(int id) const {
    return apps->TryGet(id, Str::Empty);
}

// Searches the ids in ascending order, so the lowest wins if two share a name.
int Apps::GetAppId(Str* name) const {
    KIV_ASSERT(name != nullptr);
    Ptr<Array<int>> ids = apps->GetKeys();
    for (int i = 0; i < ids->GetCount(); ++i) {
        if (apps->TryGet(ids->GetAt(i), nullptr)->Equals(name)) return ids->GetAt(i);
    }
    return 0;
}

Array<int>* Apps::GetAppList() const {
    return apps->GetKeys();
}

void Apps::AddApp(int id, const char* name) {
    KIV_ASSERT(id > 0);
    apps->AddNew(id, Str::Create(name));
}

}  // namespace Kiv
