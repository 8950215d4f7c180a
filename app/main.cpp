// The program: registers the resources, makes the one application object and
// hands over to the framework, which runs it until the main window closes.

#include "app/quil_app.h"
#include "platform/resources.h"
#include "platform/win_app.h"
#include "res/resource_table.h"

int main(int argc, char** argv) {
    AfxSetResources(QuilResources());
    CQuilApp app;
    return AfxWinMain(argc, argv);
}
