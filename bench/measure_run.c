/* measure_run RESULT-FILE PROGRAM [ARGUMENT...]
 *
 * Runs PROGRAM as a child with this process's stdin, stdout and stderr, then writes
 * "<wall nanoseconds> <peak resident kB>" to RESULT-FILE and exits with the child's exit status
 * (128 + the signal when a signal ended it).
 *
 * Why a launcher of its own: the kernel counts in a child's peak memory the memory of the
 * process image it replaced at exec. Spawned straight from the benchmark (a C++ program with
 * its own heap) every client would show at least the benchmark's peak; forked from this small
 * C program it inherits next to nothing. The wall time is taken here too, from just before the
 * fork to the child's end, so the launcher's own start-up is not in it. */
#include <signal.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long Nanoseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

int main(int argc, char** argv) {
    FILE* result;
    long long start;
    long long end;
    pid_t child;
    int status = 0;
    struct rusage usage;
    if (argc < 3) {
        fprintf(stderr, "usage: measure_run RESULT-FILE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    start = Nanoseconds();
    child = fork();
    if (child < 0) {
        perror("measure_run: fork");
        return 2;
    }
    if (child == 0) {
        /* A benchmark stopped at its time limit takes its client along. */
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execv(argv[2], argv + 2);
        perror("measure_run: exec");
        _exit(127);
    }
    if (wait4(child, &status, 0, &usage) != child) {
        perror("measure_run: wait4");
        return 2;
    }
    end = Nanoseconds();
    result = fopen(argv[1], "w");
    if (result == NULL) {
        perror("measure_run: result file");
        return 2;
    }
    fprintf(result, "%lld %ld\n", end - start, usage.ru_maxrss);
    fclose(result);
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}
