#include "res/resource_table.h"

#include "res/coax_template.h"
#include "res/form_template.h"
#include "res/resource.h"

// Built on first use, so that the templates of the other files, which are
// constant-initialised, are in place whatever the order of static start-up.
const ResourceTable& QuilResources() {
    static const DialogTemplate dialogs[] = {
        kQuilFormTemplate,
        kCoaxTemplate,
    };
    static const StringResource strings[] = {
        {AFX_IDS_APP_TITLE, "Quil"},
    };
    static const ResourceTable table{
        .dialogs = dialogs,
        .strings = strings,
    };
    return table;
}
