/*
 * Static nodes link themselves into one list while the program loads, and a later walk over that
 * list calls their initialisers by descending level.
 */
#include "KIV_Library.h"

#include "KIV_Object.h"

namespace Kiv {

// Constant-initialised to null before any node constructor runs, so nodes from different source
// files can push themselves in whatever order loading brings.
_KivInitNode* _KivInitNode::first = nullptr;

_KivInitNode::_KivInitNode(int initLevel, void (*initCallback)())
    : next(first), pending(true), level(initLevel), callback(initCallback) {
    first = this;
}

void _KivInitNode::Run() {
    if (!pending) return;
    callback();
    pending = false;
}

void _KivInitNode::RunPending(void (*initCallback)()) {
    for (_KivInitNode* node = first; node; node = node->next) {
        if (node->callback == initCallback) node->Run();
    }
}

void _InitLibrary() {
    for (int level = KIV_INIT_LEVEL_STR; level >= KIV_INIT_LEVEL_DEFAULT; --level) {
        for (_KivInitNode* node = _KivInitNode::first; node; node = node->next) {
            if (node->level == level) node->Run();
        }
    }
}

void _FreeLibrary() {
    g_kivExiting = true;
}

}  // namespace Kiv
