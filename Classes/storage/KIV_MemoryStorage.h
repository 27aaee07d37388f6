// The storage tree kept in memory, read from and written to the settings file as lines of text: each entry
// is a type tag line, a key line and a value line; a child storage is its tag, its key, its entries and
// the end tag. Entries are written in byte-wise key order. The kernel loads settings2.dat into one.
#pragma once

#include <string>

#include "KIV_Map.h"
#include "KIV_NodeForMemoryStorage.h"
#include "KIV_Storage.h"
#include "KIV_TextInput.h"
#include "KIV_TextOutput.h"

namespace Kiv {

class MemoryStorage : public Storage {
public:
    // Type tags of the file format, the end tag of a child storage, and the bool texts.
    static Str* CFG_STORAGE;
    static Str* CFG_BOOL;
    static Str* CFG_INT;
    static Str* CFG_LONG;
    static Str* CFG_DOUBLE;
    static Str* CFG_STR;
    static Str* CFG_END;
    static Str* CFG_TRUE;
    static Str* CFG_FALSE;
    static void _KivInitClass();

    // Deeper nesting in a file is refused, so a hostile file cannot exhaust the stack.
    static constexpr int MAX_LOAD_DEPTH = 64;

    MemoryStorage();

    bool ContainsBool(Str* key) override;
    bool ContainsInt(Str* key) override;
    bool ContainsLong(Str* key) override;
    bool ContainsDouble(Str* key) override;
    bool ContainsStr(Str* key) override;
    bool ContainsStorage(Str* key) override;

    bool GetBool(Str* key, bool defaultValue) override;
    int GetInt(Str* key, int defaultValue) override;
    long long GetLong(Str* key, long long defaultValue) override;
    double GetDouble(Str* key, double defaultValue) override;
    // The stored Str object itself.
    Str* GetStr(Str* key, Str* defaultValue) override;

    void SetBool(Str* key, bool value) override;
    void SetInt(Str* key, int value) override;
    void SetLong(Str* key, long long value) override;
    bool SetDouble(Str* key, double value) override;
    bool SetStr(Str* key, Str* value) override;

    Storage* GetChildStorage(Str* key) override;
    Storage* CreateChildStorage(Str* key) override;

    void Clear() override;
    bool Remove(Str* key) override;

    // Writes the whole tree; false when any line could not be written.
    bool Save(TextOutput* out);
    // Replaces the contents by the tree read from in. On malformed input answers false and stays empty.
    // A key repeated within one level keeps its last value.
    bool Load(TextInput* in);
    // As Load, but accepts only what Save writes: no blank lines between entries, every child closed by its
    // end tag and no end tag at the top, keys in strictly ascending order, numbers written as Save writes
    // them. A file that passes saves back to the same lines; this is how a settings file without an
    // integrity record proves it is whole.
    bool LoadStrict(TextInput* in);

    // The entry stored under key, or null; lets the storage's tests reach a node directly.
    NodeForMemoryStorage* _FindNode(Str* key);

private:
    NodeForMemoryStorage* Find(Str* key, int type);
    NodeForMemoryStorage* NodeToWrite(Str* key);
    bool SaveEntries(TextOutput* out);
    bool LoadTree(TextInput* in, bool strict);
    // line is the one buffer the tag and number lines of a whole load are read into.
    bool LoadEntries(TextInput* in, int depth, bool strict, std::string* line);

    Ptr<Map<Str*, NodeForMemoryStorage*>> entries;
};

}  // namespace Kiv
