/*
 * Holds one application pointer, unowned and null until set.
 */
#include "app_target.h"

namespace {
CCmdTarget* g_app = nullptr;
}

CCmdTarget* AfxGetAppCmdTarget() { return g_app; }

void AfxSetAppCmdTarget(CCmdTarget* app) { g_app = app; }
