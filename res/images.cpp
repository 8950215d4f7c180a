#include "res/images.h"

#include <QtGlobal>

void QuilInitImages() {
    [[maybe_unused]] static const bool registered = [] {
        Q_INIT_RESOURCE(images);
        return true;
    }();
}
