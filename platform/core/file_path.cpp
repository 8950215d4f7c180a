#include "platform/core/file_path.h"

#include <filesystem>
#include <system_error>

std::string AfxFullPath(const std::string& path) {
    if (path.empty()) return path;
    // std::filesystem keeps the bytes as they are, where Qt's paths would
    // have to be UTF-8.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    std::filesystem::path full = std::filesystem::weakly_canonical(absolute, error);
    // A folder on the way that cannot be searched: text is all there is.
    if (error) full = absolute.lexically_normal();
    std::string text = full.native();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}
