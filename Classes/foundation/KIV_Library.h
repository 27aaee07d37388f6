// Load-time registration of class and module initialisers, run by level at application start.
// A class registers with KIV_REGISTER_CLASS(Name, level) in its .cpp; a module without a class with
// KIV_REGISTER_MODULE(Name, level), which calls the free function _KivInitModule<Name>().
#pragma once

namespace Kiv {

struct _KivInitNode {
    // Pushes this node at the head of the list; pending until its initialiser has run.
    _KivInitNode(int level, void (*callback)());

    // Calls the initialiser when it is still pending, then clears pending.
    void Run();
    // For an initialiser that needs another class's statics: runs that class's initialiser (given by its
    // callback) now when it is still pending, so that the level walk skips it later.
    static void RunPending(void (*callback)());

    _KivInitNode* next;
    bool pending;
    int level;
    void (*callback)();

    static _KivInitNode* first;
};

// Highest level first: 3 shared strings, 2 string-table constants, 1 fonts, 0 everything else.
inline constexpr int KIV_INIT_LEVEL_STR = 3;
inline constexpr int KIV_INIT_LEVEL_STRING_TABLE = 2;
inline constexpr int KIV_INIT_LEVEL_FONT = 1;
inline constexpr int KIV_INIT_LEVEL_DEFAULT = 0;

// Runs every pending initialiser, levels 3, 2, 1, 0; within a level the last registered runs first.
// Nodes already run are skipped, so calling it again is harmless.
void _InitLibrary();
// Marks the library as exiting: released objects are no longer destroyed.
void _FreeLibrary();

}  // namespace Kiv

#define KIV_REGISTER_CLASS(Name, level) \
    static ::Kiv::_KivInitNode _KivInitNodeInst##Name((level), &Name::_KivInitClass)
#define KIV_REGISTER_MODULE(Name, level) \
    static ::Kiv::_KivInitNode _KivInitNodeInst##Name((level), &_KivInitModule##Name)
