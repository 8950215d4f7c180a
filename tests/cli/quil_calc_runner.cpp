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

Outcome QuilCalc(const std::string& arguments) {
    const std::string base = testing::TempDir() + "quil_calc_" + std::to_string(getpid()) + "_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string command =
        std::string(QUIL_CALC_PATH) + " " + arguments + " >" + base + ".out 2>" + base + ".err";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw)) << command;
    Outcome outcome{WEXITSTATUS(raw), ReadFile(base + ".out"), ReadFile(base + ".err")};
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return outcome;
}

}  // namespace quil::test
