// Definition of string-table constants: a global text pointer set by its own module initialiser
// (_KivInitModuleinit<Name>) at initialisation level 2, so every constant exists before any class
// initialiser of level 1 or 0 runs. Used in a .cpp at namespace scope, followed by a semicolon:
//   KIV_STR_CONSTANT(STRLIB1_TRACEACTIVITY, "TRACE_ACTIVITY");   (a plain text, Ptr<Str>)
//   KIV_LOCALSTR_CONSTANT(_STR_CANCEL, "Cancel");             (a localisable text, Ptr<LocalStr>)
// and declared in a header as extern Kiv::Ptr<Kiv::Str> / Kiv::Ptr<Kiv::LocalStr>.
#pragma once

#include "KIV_Library.h"
#include "KIV_LocalStr.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

#define KIV_STRING_TABLE_CONSTANT_(Type, Name, text) \
    ::Kiv::Ptr<Type> Name;                           \
    static void _KivInitModuleinit##Name() {         \
        Name = Type::Create(text);                   \
    }                                                \
    KIV_REGISTER_MODULE(init##Name, ::Kiv::KIV_INIT_LEVEL_STRING_TABLE)

#define KIV_STR_CONSTANT(Name, text) KIV_STRING_TABLE_CONSTANT_(::Kiv::Str, Name, text)
#define KIV_LOCALSTR_CONSTANT(Name, text) KIV_STRING_TABLE_CONSTANT_(::Kiv::LocalStr, Name, text)
