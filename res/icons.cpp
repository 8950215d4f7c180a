#include "res/icons.h"

#include "res/resource.h"

namespace {

constinit const std::string_view kApplicationFiles[] = {
    ":/images/quil32.png",
    ":/images/quil16.png",
};

constinit const std::string_view kDocumentFiles[] = {
    ":/images/doc32.png",
    ":/images/doc16.png",
};

constinit const IconResource kIconRows[] = {
    {IDR_MAINFRAME, kApplicationFiles},
    {IDR_QUILTYPE, kDocumentFiles},
};

}  // namespace

constinit const std::span<const IconResource> kIcons = kIconRows;
