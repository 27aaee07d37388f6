/*
 * Keeps typed entries in a map from key to node and turns that tree into tagged lines and back.
 * Typed reads go through Find, which treats an entry of another type as missing; the scalar and
 * text setters go through NodeToWrite, which reuses a node so that its type changes in place.
 * SaveEntries and LoadEntries mirror each other and call themselves for each child storage.
 * LoadTree fills a separate tree and adopts it only after a complete read. _KivInitClass has to
 * run before any save or load, because both depend on the tag strings it creates.
 */
#include "KIV_MemoryStorage.h"

#include <cmath>

#include "KIV_Library.h"

namespace Kiv {

KIV_REGISTER_CLASS(MemoryStorage, KIV_INIT_LEVEL_DEFAULT);

Str* MemoryStorage::CFG_STORAGE = nullptr;
Str* MemoryStorage::CFG_BOOL = nullptr;
Str* MemoryStorage::CFG_INT = nullptr;
Str* MemoryStorage::CFG_LONG = nullptr;
Str* MemoryStorage::CFG_DOUBLE = nullptr;
Str* MemoryStorage::CFG_STR = nullptr;
Str* MemoryStorage::CFG_END = nullptr;
Str* MemoryStorage::CFG_TRUE = nullptr;
Str* MemoryStorage::CFG_FALSE = nullptr;

namespace {

using Node = NodeForMemoryStorage;

// Shared constants live for the whole run: they keep the reference of their creation.
Str* KeptStr(const char* text) {
    Str* s = Str::Create(text);
    s->AddRef();
    return s;
}

// A carriage return counts as well as a line feed, because the readers cut trailing ones: a stored
// "a\r" would come back as "a".
bool HasLineBreak(Str* text) {
    return text->GetString().find_first_of("\r\n") != std::string::npos;
}

// Guards the paths that can create an entry; lookups and Remove only require a non-null key. An
// empty key would be saved as a blank key line, which LoadEntries refuses, so the whole file would
// no longer load.
void CheckKey(Str* key) {
    KIV_ASSERT(key != nullptr);
    KIV_ASSERT(key->GetLength() > 0 && !HasLineBreak(key));
}

// Answers TYPE_NONE for any unknown text, and also for the end tag, which LoadEntries has to
// recognise before it calls this.
int TypeOfTag(const std::string& tag) {
    if (tag == MemoryStorage::CFG_STORAGE->GetString()) return Node::TYPE_STORAGE;
    if (tag == MemoryStorage::CFG_BOOL->GetString()) return Node::TYPE_BOOL;
    if (tag == MemoryStorage::CFG_INT->GetString()) return Node::TYPE_INT;
    if (tag == MemoryStorage::CFG_LONG->GetString()) return Node::TYPE_LONG;
    if (tag == MemoryStorage::CFG_DOUBLE->GetString()) return Node::TYPE_DOUBLE;
    if (tag == MemoryStorage::CFG_STR->GetString()) return Node::TYPE_STR;
    return Node::TYPE_NONE;
}

// Parses a number line; strictly, only the text Save writes for that number counts.
template <class T>
bool ParseNumber(const std::string& text, bool (*parse)(const char*, T*), std::string (*format)(T),
                 bool strict, T* value) {
    // Strictness is a round trip: the parsed number is formatted again and compared with the text.
    // A line "007" is refused even if it parses as 7, since 7 is written back as "7".
    return parse(text.c_str(), value) && (!strict || format(*value) == text);
}

// Reads the value line of a scalar entry into node; false when it is missing or malformed. Only a text
// value becomes an object: it is kept by the tree.
bool ReadValue(TextInput* in, Node* node, int type, bool strict, std::string* line) {
    if (type == Node::TYPE_STR) {
        Str* text = in->ReadLine();
        // Only a null result means the line is missing; an empty line is a valid empty text.
        if (text == nullptr) return false;
        node->SetStr(text);
        return true;
    }
    if (!in->ReadLineInto(line)) return false;
    switch (type) {
        case Node::TYPE_BOOL: {
            // Both texts are compared exactly, with or without strict, so a bool needs no round
            // trip: "1" is true, "0" is false and a line such as "true" fails the load.
            const bool isTrue = *line == MemoryStorage::CFG_TRUE->GetString();
            if (!isTrue && *line != MemoryStorage::CFG_FALSE->GetString()) return false;
            node->SetBool(isTrue);
            return true;
        }
        case Node::TYPE_INT: {
            int value = 0;
            if (!ParseNumber(*line, &ParseInteger, &FormatInteger, strict, &value)) return false;
            node->SetInt(value);
            return true;
        }
        case Node::TYPE_LONG: {
            long long value = 0;
            if (!ParseNumber(*line, &ParseLong, &FormatLong, strict, &value)) return false;
            node->SetLong(value);
            return true;
        }
        // Only TYPE_DOUBLE arrives here: texts are handled above, and LoadEntries deals with
        // TYPE_NONE and TYPE_STORAGE before it calls ReadValue.
        default: {
            double value = 0.0;
            std::string (*format)(double) = &FormatDouble;
            if (!ParseNumber(*line, &ParseDouble, format, strict, &value)) return false;
            node->SetDouble(value);
            return true;
        }
    }
}

// Stops at the first line that fails, so an entry may be left partly written; the false answer
// travels up through SaveEntries to the caller of Save.
bool WriteEntry(TextOutput* out, Str* tag, Str* key, Str* value) {
    return out->WriteLine(tag) && out->WriteLine(key) && out->WriteLine(value);
}

}  // namespace

void MemoryStorage::_KivInitClass() {
    CFG_STORAGE = KeptStr(">0");
    CFG_BOOL = KeptStr(">1");
    CFG_INT = KeptStr(">2");
    CFG_LONG = KeptStr(">3");
    CFG_DOUBLE = KeptStr(">4");
    CFG_STR = KeptStr(">5");
    CFG_END = KeptStr(">6");
    CFG_TRUE = KeptStr("1");
    CFG_FALSE = KeptStr("0");
}

MemoryStorage::MemoryStorage() : entries(new Map<Str*, NodeForMemoryStorage*>()) {}

// A node of another type gives null, just as a missing key does, which is why a getter falls back
// to its default instead of converting: GetLong on an int entry answers the default.
NodeForMemoryStorage* MemoryStorage::Find(Str* key, int type) {
    KIV_ASSERT(key != nullptr);
    NodeForMemoryStorage* node = entries->TryGet(key, nullptr);
    return node != nullptr && node->type == type ? node : nullptr;
}

// Returns the node under key whatever its type, or adds a new one. A new node is already in the
// map while still TYPE_NONE, a type SaveEntries cannot write, so a caller must give it a value at
// once and do any refusing beforehand.
NodeForMemoryStorage* MemoryStorage::NodeToWrite(Str* key) {
    CheckKey(key);
    NodeForMemoryStorage* node = entries->TryGet(key, nullptr);
    if (node != nullptr) return node;
    node = new NodeForMemoryStorage();
    entries->Set(key, node);
    return node;
}

NodeForMemoryStorage* MemoryStorage::_FindNode(Str* key) {
    KIV_ASSERT(key != nullptr);
    return entries->TryGet(key, nullptr);
}

bool MemoryStorage::ContainsBool(Str* key) {
    return Find(key, Node::TYPE_BOOL) != nullptr;
}
bool MemoryStorage::ContainsInt(Str* key) {
    return Find(key, Node::TYPE_INT) != nullptr;
}
bool MemoryStorage::ContainsLong(Str* key) {
    return Find(key, Node::TYPE_LONG) != nullptr;
}
bool MemoryStorage::ContainsDouble(Str* key) {
    return Find(key, Node::TYPE_DOUBLE) != nullptr;
}
bool MemoryStorage::ContainsStr(Str* key) {
    return Find(key, Node::TYPE_STR) != nullptr;
}
bool MemoryStorage::ContainsStorage(Str* key) {
    return Find(key, Node::TYPE_STORAGE) != nullptr;
}

bool MemoryStorage::GetBool(Str* key, bool defaultValue) {
    Node* node = Find(key, Node::TYPE_BOOL);
    return node != nullptr ? node->boolValue : defaultValue;
}

int MemoryStorage::GetInt(Str* key, int defaultValue) {
    Node* node = Find(key, Node::TYPE_INT);
    return node != nullptr ? node->intValue : defaultValue;
}

long long MemoryStorage::GetLong(Str* key, long long defaultValue) {
    Node* node = Find(key, Node::TYPE_LONG);
    return node != nullptr ? node->longValue : defaultValue;
}

double MemoryStorage::GetDouble(Str* key, double defaultValue) {
    Node* node = Find(key, Node::TYPE_DOUBLE);
    return node != nullptr ? node->doubleValue : defaultValue;
}

Str* MemoryStorage::GetStr(Str* key, Str* defaultValue) {
    Node* node = Find(key, Node::TYPE_STR);
    return node != nullptr ? node->strValue.Get() : defaultValue;
}

void MemoryStorage::SetBool(Str* key, bool value) {
    NodeToWrite(key)->SetBool(value);
}

void MemoryStorage::SetInt(Str* key, int value) {
    NodeToWrite(key)->SetInt(value);
}

void MemoryStorage::SetLong(Str* key, long long value) {
    NodeToWrite(key)->SetLong(value);
}

// "inf" and "nan" would not load again, and a file that does not load loses every setting.
bool MemoryStorage::SetDouble(Str* key, double value) {
    CheckKey(key);
    // Tested before NodeToWrite, so a refusal neither touches the old entry nor leaves a new node
    // without a value.
    if (!std::isfinite(value)) return false;
    NodeToWrite(key)->SetDouble(value);
    return true;
}

// The file format has no escaping: a line break in a value would split its line and break the file.
bool MemoryStorage::SetStr(Str* key, Str* value) {
    CheckKey(key);
    KIV_ASSERT(value != nullptr);
    if (HasLineBreak(value)) return false;
    NodeToWrite(key)->SetStr(value);
    return true;
}

Storage* MemoryStorage::GetChildStorage(Str* key) {
    Node* node = Find(key, Node::TYPE_STORAGE);
    return node != nullptr ? node->child.Get() : nullptr;
}

Storage* MemoryStorage::CreateChildStorage(Str* key) {
    CheckKey(key);
    Node* existing = Find(key, Node::TYPE_STORAGE);
    if (existing != nullptr) return existing->child;
    // An entry of another type is replaced by a fresh node here, not changed in place as the
    // setters do. The child is attached before the node enters the map, so the map never holds it
    // without a type.
    Node* node = new Node();
    MemoryStorage* child = new MemoryStorage();
    node->SetChild(child);
    entries->Set(key, node);
    return child;
}

void MemoryStorage::Clear() {
    entries->Clear();
}

bool MemoryStorage::Remove(Str* key) {
    KIV_ASSERT(key != nullptr);
    return entries->Remove(key);
}

bool MemoryStorage::Save(TextOutput* out) {
    KIV_ASSERT(out != nullptr);
    return SaveEntries(out);
}

// Writes one level in the order the map yields its keys. A child "a" holding the int "n" = 5
// becomes the lines ">0", "a", ">2", "n", "5", ">6"; the end tag is what lets the loader return to
// the parent level.
bool MemoryStorage::SaveEntries(TextOutput* out) {
    for (const auto& [key, node] : *entries) {
        bool written = false;
        switch (node->type) {
            case Node::TYPE_STORAGE:
                written = out->WriteLine(CFG_STORAGE) && out->WriteLine(key) &&
                          node->child->SaveEntries(out) && out->WriteLine(CFG_END);
                break;
            case Node::TYPE_BOOL:
                written = WriteEntry(out, CFG_BOOL, key, node->boolValue ? CFG_TRUE : CFG_FALSE);
                break;
            case Node::TYPE_INT:
                written = WriteEntry(out, CFG_INT, key, Str::Create(FormatInteger(node->intValue)));
                break;
            case Node::TYPE_LONG:
                written = WriteEntry(out, CFG_LONG, key, Str::Create(FormatLong(node->longValue)));
                break;
            case Node::TYPE_DOUBLE:
                written = WriteEntry(out, CFG_DOUBLE, key, Str::Create(FormatDouble(node->doubleValue)));
                break;
            case Node::TYPE_STR:
                written = WriteEntry(out, CFG_STR, key, node->strValue);
                break;
            default:
                KIV_ASSERT(false);
        }
        // Lines already handed to out stay there, so after a false answer the output holds only
        // part of the tree.
        if (!written) return false;
    }
    return true;
}

bool MemoryStorage::Load(TextInput* in) {
    return LoadTree(in, false);
}

bool MemoryStorage::LoadStrict(TextInput* in) {
    return LoadTree(in, true);
}

bool MemoryStorage::LoadTree(TextInput* in, bool strict) {
    KIV_ASSERT(in != nullptr);
    // The old contents go first, so a failed load leaves this storage empty, while the entries
    // read before the failure vanish with the temporary tree.
    Clear();
    Ptr<MemoryStorage> loaded = new MemoryStorage();
    std::string line;
    if (!loaded->LoadEntries(in, 0, strict, &line)) return false;
    // Takes over the finished map, not a copy of it; the reference held here keeps it alive when
    // loaded is released.
    entries = loaded->entries;
    return true;
}

// Reads one level until its end tag or the end of input, with depth 0 for the top. The shared line
// buffer is overwritten by values and by whole children, so the tag in it must be turned into a
// type before anything else is read.
bool MemoryStorage::LoadEntries(TextInput* in, int depth, bool strict, std::string* line) {
    Str* previousKey = nullptr;
    for (;;) {
        // Save closes every child and writes no end tag at the top: strictly, anything else is damage.
        if (!in->ReadLineInto(line)) return !strict || depth == 0;
        // Without strict, an end tag at the top ends the load successfully and whatever follows it
        // is left unread.
        if (*line == CFG_END->GetString()) return !strict || depth > 0;
        if (line->empty()) {
            if (strict) return false;
            continue;
        }
        const int type = TypeOfTag(*line);
        if (type == Node::TYPE_NONE) return false;
        Str* key = in->ReadLine();
        if (key == nullptr || key->GetLength() == 0) return false;
        // Equality is refused too, so strict loading rejects a repeated key as well as a wrong
        // order: "b" followed by "a" fails, and so does "b" followed by "b".
        if (strict && previousKey != nullptr && KivCompareStr(previousKey, key) >= 0) return false;
        previousKey = key;
        Ptr<Node> node = new Node();
        if (type == Node::TYPE_STORAGE) {
            // A child opened at depth 63 is read at depth 64, where a further storage entry is
            // refused, so 64 nested children load and a 65th does not.
            if (depth >= MAX_LOAD_DEPTH) return false;
            Ptr<MemoryStorage> child = new MemoryStorage();
            if (!child->LoadEntries(in, depth + 1, strict, line)) return false;
            node->SetChild(child);
        } else if (!ReadValue(in, node, type, strict, line)) {
            return false;
        }
        // Reached only with a complete value or child. Without strict, a repeated key replaces the
        // earlier node here, and a repeated child storage replaces the earlier one whole instead
        // of merging with it.
        entries->Set(key, node);
    }
}

}  // namespace Kiv
