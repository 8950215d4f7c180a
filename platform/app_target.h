#pragma once
// The application object as command routing sees it: the last stop after the
// frame. The application class registers itself here when it is made and
// clears the entry when it goes; until one exists, routing ends at the frame.

class CCmdTarget;

CCmdTarget* AfxGetAppCmdTarget();
void AfxSetAppCmdTarget(CCmdTarget* app);
