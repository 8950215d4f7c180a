#pragma once
// The images of the resource table (toolbar bitmap, icons), compiled into
// this static library from images.qrc under ":/images/".

// Registers the images with Qt's resource system. A static library's
// resources stay out of the program unless something refers to them, so
// QuilResources() calls this; calling it again does nothing.
void QuilInitImages();
