// A registry of applications by small integer id and name; the news downloader names its news files and
// checks an item's target lists with it. VelmoraApps fills it with the maker's games.
#pragma once

#include "KIV_Array.h"
#include "KIV_Map.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class Apps : public Object {
public:
    Apps();

    // The name of the id; empty when the id is not registered.
    Str* GetAppName(int id) const;
    // The id of the name; 0 when no application has it.
    int GetAppId(Str* name) const;
    // A new array of the registered ids, ascending.
    Array<int>* GetAppList() const;

protected:
    // Registers a new id (ids are positive and unique).
    void AddApp(int id, const char* name);

private:
    Ptr<Map<int, Str*>> apps;
};

}  // namespace Kiv
