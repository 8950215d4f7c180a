#include "res/version.h"

constinit const VersionInfo kVersionInfo{
    .fileVersion = "1.0.0.1",
    .fileVersionText = "1, 0, 0, 1",
    .companyName = "",
    .fileDescription = "Quil MFC Application",
    .internalName = "Quil",
    .legalCopyright = "Copyright (C) 2026",
    .legalTrademarks = "",
    .productName = "Quil Application",
    .productVersion = "1.0.0.1",
    .productVersionText = "1, 0, 0, 1",
    .language = "U.S. English",
};
