#include "res/help_topics.h"

#include "res/resource.h"

namespace {

constexpr std::string_view kMeasurements = "measurements";
constexpr std::string_view kResults = "results";
constexpr std::string_view kFileMenu = "menu-file";
constexpr std::string_view kEditMenu = "menu-edit";
constexpr std::string_view kHelpMenu = "menu-help";

constinit const HelpTopic kRows[] = {
    {0, "contents"},

    // The measurement form and its controls.
    {IDD_QUIL_FORM, "measurement-form"},
    {IDC_MEASUREMENTS, kMeasurements},
    {IDC_R1, kMeasurements},
    {IDC_X1, kMeasurements},
    {IDC_R2, kMeasurements},
    {IDC_X2, kMeasurements},
    {IDC_R3, kMeasurements},
    {IDC_X3, kMeasurements},
    {IDC_OFFSET1, kMeasurements},
    {IDC_OFFSET2, kMeasurements},
    {IDC_OFFSET3, kMeasurements},
    {IDC_X1C, kMeasurements},
    {IDC_X2C, kMeasurements},
    {IDC_X3C, kMeasurements},
    {IDC_FREQUENCY, "frequency"},
    {IDC_ZAB_REAL, kResults},
    {IDC_ZAB_IMAG, kResults},
    {IDC_ZAB_MAG, kResults},
    {IDC_ZAB_ANGLE, kResults},
    {IDC_ZBC_REAL, kResults},
    {IDC_ZBC_IMAG, kResults},
    {IDC_ZBC_MAG, kResults},
    {IDC_ZBC_ANGLE, kResults},
    {IDC_ZAC_REAL, kResults},
    {IDC_ZAC_IMAG, kResults},
    {IDC_ZAC_MAG, kResults},
    {IDC_ZAC_ANGLE, kResults},
    {IDC_ZNET_REAL, kResults},
    {IDC_ZNET_IMAG, kResults},
    {IDC_ZNET_MAG, kResults},
    {IDC_ZNET_ANGLE, kResults},
    {IDC_COMPUTE, "compute"},

    // The dialogs, by their templates: F1 in one gives its section.
    {IDD_COAX, "coax-calculator"},
    {IDD_ABOUTBOX, "about"},

    // Commands, as their menu items and toolbar buttons offer them.
    {ID_FILE_COAXZ, "coax-calculator"},
    {ID_FILE_COAX_SWEEP, "coax-sweep"},
    {ID_FILE_LOAD_SWEEP, "load-sweep"},
    {ID_FILE_NEW, kFileMenu},
    {ID_FILE_OPEN, kFileMenu},
    {ID_FILE_SAVE, kFileMenu},
    {ID_FILE_SAVE_AS, kFileMenu},
    {ID_FILE_MRU_FILE1, kFileMenu},
    {ID_FILE_MRU_FILE2, kFileMenu},
    {ID_FILE_MRU_FILE3, kFileMenu},
    {ID_FILE_MRU_FILE4, kFileMenu},
    {ID_APP_EXIT, kFileMenu},
    {ID_EDIT_UNDO, kEditMenu},
    {ID_EDIT_CUT, kEditMenu},
    {ID_EDIT_COPY, kEditMenu},
    {ID_EDIT_PASTE, kEditMenu},
    {ID_FILE_PRINT, "toolbar"},
    {ID_NEXT_PANE, "keyboard"},
    {ID_PREV_PANE, "keyboard"},
    {ID_HELP_FINDER, kHelpMenu},
    {ID_HELP, kHelpMenu},
    {ID_DEFAULT_HELP, kHelpMenu},
    {ID_CONTEXT_HELP, "context-help"},
    {ID_APP_ABOUT, "about"},

    // The bars, whose ids are also the View commands that show and hide them.
    {ID_VIEW_TOOLBAR, "toolbar"},
    {ID_VIEW_STATUS_BAR, "status-bar"},
};

}  // namespace

constinit const std::span<const HelpTopic> kHelpTopics = kRows;
