// A localisable text: English source, translated at the moment of use through the table of the device's
// language. Every text the player reads is one of these (the game's constants are in KIV_GameTexts.h).
#pragma once

#include <cstdint>

#include "KIV_CppLineReader.h"
#include "KIV_Map.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class LocalStr : public Object {
public:
    // Locale codes of the device (1 is English and any language without a file).
    static constexpr int LOCALE_ENGLISH = 1;
    static constexpr int LOCALE_RUSSIAN = 2;
    static constexpr int LOCALE_GERMAN = 3;
    static constexpr int LOCALE_FRENCH = 4;
    static constexpr int LOCALE_SPANISH = 5;
    static constexpr int LOCALE_ITALIAN = 6;
    // The device language is read again at most this often.
    static constexpr uint32_t LANGUAGE_CHECK_INTERVAL_MS = 100;

    static LocalStr* Create(const char* text);

    // The text to show now: its translation in the current language, or the source itself.
    Str* Load();
    Str* GetSource() const { return source; }

    static Str* LoadLocalStr(Str* text);
    // The translation of key in the current language, or fallback when there is none.
    static Str* LoadLocalStr(Str* key, Str* fallback);

    // The platform side, installed by the kernel: the device's locale code, and the opening of a packaged
    // text file (null when it cannot be read; the caller deletes the reader). While no locale function is
    // installed the language is English; while no file function is installed no language file opens.
    using LocaleFunction = int (*)();
    using OpenTextFileFunction = CppLineReader* (*)(const char* name);
    static void SetPlatform(LocaleFunction locale, OpenTextFileFunction openTextFile);

    // The resource name of the language file of a locale code, or null for English and unknown codes.
    static const char* GetLanguageFileName(int locale);
    // Adds every source/translation pair of a language file to table (a repeated source is an assertion).
    static void ReadLanguageFile(CppLineReader* reader, Map<Str*, Str*>* table);
    // The unescaping of language file lines: \" \\ \n \r \t; a backslash before any other byte stays.
    static Str* Unescape(const char* line);

    // Back to the state at load: no table, locale English, no check made yet.
    static void _ResetState();
    static void _KivInitClass() {}

private:
    explicit LocalStr(Str* text);

    static void CheckLanguage(uint32_t now);
    static Map<Str*, Str*>* LoadTable(int locale);

    Ptr<Str> source;

    static Ptr<Map<Str*, Str*>> _table;
    static uint32_t _lastCheck;
    static int _locale;
    static LocaleFunction _localeFunction;
    static OpenTextFileFunction _openTextFile;
};

}  // namespace Kiv
