// Runs a program with standard input from a file, output thrown away and
// no controlling terminal, and prints the child's peak resident memory in
// KiB. Linked statically and kept tiny: a child's peak includes the image
// it was forked from, so this launcher's own must be smaller than what it
// measures.
//
//     peak_memory INPUT PROGRAM [ARG...]
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: peak_memory INPUT PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    const pid_t child = fork();
    if (child == 0) {
        const int input = open(argv[1], O_RDONLY);
        const int null = open("/dev/null", O_WRONLY);
        if (input < 0 || null < 0 || setsid() < 0) {
            _exit(127);
        }
        dup2(input, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0) {
        std::perror("peak_memory");
        return 2;
    }
    std::printf("%ld %d\n", usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
