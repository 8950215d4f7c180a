#pragma once
// Runs the quil-calc executable itself, as a user or a script would, and
// gives its exit status and what it wrote on standard output and error.

#include <string>

namespace quil::test {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// arguments: words as a shell reads them. The output files carry the
// process id and the test's name: other runs of the tests may share the
// temporary folder.
Outcome QuilCalc(const std::string& arguments);

std::string ReadFile(const std::string& path);

// A file of text in the temporary folder, named for this process and test;
// removed at the end of the test.
class TempFile {
public:
    TempFile(const std::string& name, const std::string& text);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace quil::test
