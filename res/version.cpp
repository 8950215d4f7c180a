#include "res/version.h"

// The project's version, dotted (QUIL_VERSION) and in the classic form
// (QUIL_VERSION_TEXT), is passed in by res/CMakeLists.txt.

constinit const VersionInfo kVersionInfo{
    .fileVersion = QUIL_VERSION,
    .fileVersionText = QUIL_VERSION_TEXT,
    .companyName = "",
    .fileDescription = "Quil MFC Application",
    .internalName = "Quil",
    .legalCopyright = "Copyright (C) 2026",
    .legalTrademarks = "",
    .productName = "Quil Application",
    .productVersion = QUIL_VERSION,
    .productVersionText = QUIL_VERSION_TEXT,
    .language = "U.S. English",
};
