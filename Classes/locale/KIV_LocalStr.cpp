/*
 * Translates English source texts by looking them up in one shared table. LoadLocalStr is the path
 * of every lookup: it lets CheckLanguage read the locale again when there is no table or the last
 * check is too old, then asks the table. CheckLanguage replaces the table when the locale code has
 * changed, and LoadTable fills the new one from the language file.
 */
#include "KIV_LocalStr.h"

#include <memory>
#include <string>

#include "KIV_Library.h"
#include "KIV_PDTimeMeter.h"

namespace Kiv {

KIV_REGISTER_CLASS(LocalStr, KIV_INIT_LEVEL_DEFAULT);

Ptr<Map<Str*, Str*>> LocalStr::_table;
uint32_t LocalStr::_lastCheck = 0;
int LocalStr::_locale = LocalStr::LOCALE_ENGLISH;
LocalStr::LocaleFunction LocalStr::_localeFunction = nullptr;
LocalStr::OpenTextFileFunction LocalStr::_openTextFile = nullptr;

LocalStr::LocalStr(Str* text) : source(text) {}

LocalStr* LocalStr::Create(const char* text) {
    return new LocalStr(Str::Create(text));
}

Str* LocalStr::Load() {
    return LoadLocalStr(source, source);
}

Str* LocalStr::LoadLocalStr(Str* text) {
    return LoadLocalStr(text, text);
}

Str* LocalStr::LoadLocalStr(Str* key, Str* fallback) {
    uint32_t now = _GetCurrentTick();
    // An unsigned difference stays right when the 32-bit tick wraps.
    if (_table == nullptr || static_cast<uint32_t>(now - _lastCheck) > LANGUAGE_CHECK_INTERVAL_MS) {
        // Leaves a table in place on every path, so the lookup below needs no null check.
        CheckLanguage(now);
    }
    return _table->TryGet(key, fallback);
}

void LocalStr::CheckLanguage(uint32_t now) {
    _lastCheck = now;
    int code = _localeFunction != nullptr ? _localeFunction() : LOCALE_ENGLISH;
    if (code != _locale) {
        // The code is stored before the file is read, so a language file that fails to open leaves
        // an empty table and is not tried again until the locale changes.
        _locale = code;
        _table = LoadTable(code);
    } else if (_table == nullptr) {
        // Reached when the first check finds English, the initial locale: no file is read and
        // every lookup gives its fallback.
        _table = new Map<Str*, Str*>();
    }
}

Map<Str*, Str*>* LocalStr::LoadTable(int locale) {
    auto* table = new Map<Str*, Str*>();
    const char* name = GetLanguageFileName(locale);
    if (name == nullptr || _openTextFile == nullptr) return table;
    std::unique_ptr<CppLineReader> reader(_openTextFile(name));
    if (reader != nullptr) ReadLanguageFile(reader.get(), table);
    return table;
}

void LocalStr::SetPlatform(LocaleFunction locale, OpenTextFileFunction openTextFile) {
    _localeFunction = locale;
    _openTextFile = openTextFile;
}

const char* LocalStr::GetLanguageFileName(int locale) {
    switch (locale) {
        case LOCALE_RUSSIAN:
            return "strings.russian";
        case LOCALE_GERMAN:
            return "strings.german";
        case LOCALE_FRENCH:
            return "strings.french";
        case LOCALE_SPANISH:
            return "strings.spanish";
        case LOCALE_ITALIAN:
            return "strings.italian";
        default:
            return nullptr;
    }
}

void LocalStr::ReadLanguageFile(CppLineReader* reader, Map<Str*, Str*>* table) {
    KIV_ASSERT(reader != nullptr && table != nullptr);
    // Holds a source line until the next non-empty line brings its translation; a last source
    // without one is dropped.
    Ptr<Str> pendingSource;
    while (const char* line = reader->ReadLine()) {
        // The line reader hands out a blank first line once; no text of a pair is ever empty.
        if (line[0] == '\0') continue;
        Ptr<Str> text = Unescape(line);
        if (pendingSource == nullptr) {
            pendingSource = text;
            continue;
        }
        table->AddNew(pendingSource, text);
        pendingSource = nullptr;
    }
}

Str* LocalStr::Unescape(const char* line) {
    std::string text;
    for (const char* p = line; *p != '\0'; ++p) {
        if (*p != '\\') {
            text += *p;
            continue;
        }
        // For a backslash at the very end p[1] is the terminator, which falls to the default case,
        // so the backslash stays and nothing is read past the end.
        switch (p[1]) {
            case '"':
                text += '"';
                break;
            case '\\':
                text += '\\';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            default:
                text += '\\';
                continue;  // the next byte is read normally
        }
        // Steps over the character after the backslash, which the case has already turned into
        // text.
        ++p;
    }
    return Str::Create(std::move(text));
}

// The platform functions stay installed, so the next lookup reads the device's locale again.
void LocalStr::_ResetState() {
    _table = nullptr;
    _lastCheck = 0;
    _locale = LOCALE_ENGLISH;
}

}  // namespace Kiv
