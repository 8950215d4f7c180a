#include "platform/core/archive.h"

#include <utility>

CArchive::CArchive(std::string filePath, Mode mode)
    : m_filePath(std::move(filePath)), m_mode(mode) {}
