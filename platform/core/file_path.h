#pragma once

// File paths as the documents and the recent-file list keep them: in the
// file system's own bytes, which need not be UTF-8 text, and meaning the file
// the system reaches by them.

#include <string>

// `path` made absolute and canonical: symbolic links, "." and ".." resolved
// as the system resolves them, so that the path names the file that opening
// `path` reaches. Where the file does not exist (yet), its longest leading
// part that does is resolved so, and the rest is cleaned as text.
std::string AfxFullPath(const std::string& path);
