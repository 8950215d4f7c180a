#include "app/main_frame.h"

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;
