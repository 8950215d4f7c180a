#pragma once

// File paths as the documents and the recent-file list keep them.

#include <string>

// `path` made absolute, with "." and ".." resolved.
std::string AfxFullPath(const std::string& path);
