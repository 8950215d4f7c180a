// The program: registers the resources, makes the one application object and
// hands over to the framework, which runs it until the main window closes.

#include "app/quil_app.h"
#include "platform/core/resources.h"
#include "platform/winapp/win_main.h"
#include "res/resource_table.h"

int main(int argc, char** argv) {
    AfxSetResources(QuilResources());
    CQuilApp app;
    return AfxWinMain(argc, argv);
}
