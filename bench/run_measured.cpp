// run_measured OUTPUT PROGRAM [ARGS...]: runs PROGRAM with its standard output
// in the file OUTPUT and prints, on one line, the milliseconds from its start
// to its end, its peak resident memory in KiB (the maximum resident set size
// that wait4 reports, the figure GNU time prints for %M) and its exit status.
// bench/sweep measures quil-calc and the floor program with it.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: run_measured OUTPUT PROGRAM [ARGS...]\n");
        return 2;
    }
    const int output = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        std::perror(argv[1]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("run_measured: fork");
        return 2;
    }
    if (pid == 0) {
        dup2(output, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        std::perror("run_measured: exec");
        _exit(127);
    }
    close(output);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("run_measured: wait4");
        return 2;
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%.3f %ld %d\n", elapsed.count(), usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
