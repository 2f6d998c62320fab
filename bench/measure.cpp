// Runs a command and prints its CPU time (user + system, milliseconds) and
// peak resident memory (KiB), as the kernel accounts them for the child, and
// the wall-clock time from its start to its end (milliseconds), which also
// holds what it waited for in other processes (an X server, Wine's server).
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: measure COMMAND [ARGS...]\n");
        return 2;
    }
    timespec started{};
    ::clock_gettime(CLOCK_MONOTONIC, &started);
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 2;
    }
    timespec ended{};
    ::clock_gettime(CLOCK_MONOTONIC, &ended);
    const double wallMs = (ended.tv_sec - started.tv_sec) * 1e3 + (ended.tv_nsec - started.tv_nsec) / 1e6;
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%.3f %ld %.3f\n", cpuMs, usage.ru_maxrss, wallMs);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "measure: %s failed\n", argv[1]);
        return 1;
    }
    return 0;
}
