#pragma once
// The application's resource table: every template, string and other resource
// the windows are built from, for AfxSetResources at start-up.

#include "platform/core/resources.h"

const ResourceTable& QuilResources();
