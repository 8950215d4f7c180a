#include "res/resource_table.h"

#include "res/about_template.h"
#include "res/accelerators.h"
#include "res/coax_template.h"
#include "res/form_template.h"
#include "res/help_topics.h"
#include "res/icons.h"
#include "res/images.h"
#include "res/menu.h"
#include "res/strings.h"
#include "res/toolbar.h"
#include "res/version.h"

// Built on first use, so that the templates of the other files, which are
// constant-initialised, are in place whatever the order of static start-up.
const ResourceTable& QuilResources() {
    QuilInitImages();
    static const DialogTemplate dialogs[] = {
        kAboutTemplate,
        kQuilFormTemplate,
        kCoaxTemplate,
    };
    static const MenuTemplate menus[] = {kMainMenu};
    static const AcceleratorTable accelerators[] = {kMainAccelerators};
    static const ToolbarTemplate toolbars[] = {kMainToolbar};
    static const ResourceTable table{
        .dialogs = dialogs,
        .strings = kStringTable,
        .menus = menus,
        .accelerators = accelerators,
        .toolbars = toolbars,
        .icons = kIcons,
        .version = &kVersionInfo,
        .helpTopics = kHelpTopics,
    };
    return table;
}
