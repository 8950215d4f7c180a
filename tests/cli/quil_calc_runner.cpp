/*
 * Runs the program through the shell with its two output streams sent to temporary files, reads
 * those back into an Outcome and removes them, while TempFile supplies input files that last as
 * long as the object.
 */
#include "tests/cli/quil_calc_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace quil::test {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TempFile::TempFile(const std::string& name, const std::string& text) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    m_path = testing::TempDir() + "quil_calc_file_" + std::to_string(getpid()) + "_" +
             test->test_suite_name() + "_" + test->name() + "_" + name;
    // The unnamed stream closes at the end of this statement, so the text is in the file before a
    // program is run on it.
    std::ofstream(m_path, std::ios::binary) << text;
}

TempFile::~TempFile() { std::remove(m_path.c_str()); }

Outcome QuilCalc(const std::string& arguments) {
    const std::string base = testing::TempDir() + "quil_calc_" + std::to_string(getpid()) + "_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string command =
        std::string(QUIL_CALC_PATH) + " " + arguments + " >" + base + ".out 2>" + base + ".err";
    const int raw = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, not after a signal.
    EXPECT_TRUE(WIFEXITED(raw)) << command;
    Outcome outcome{WEXITSTATUS(raw), ReadFile(base + ".out"), ReadFile(base + ".err")};
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return outcome;
}

}  // namespace quil::test
