// Start-up of the vexmor window until its first paint, against the least Qt 6 window of the
// same shape built by this project, as a ratio. Both probes run as whole processes in
// alternating pairs (ABBA), so that drifting machine load hits both; each prints the clock
// at its first paint. Runs on the display in $DISPLAY, else on Qt's offscreen platform.
//
//   vexmor_bench_startup [pairs]     (default 20)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double firstPaintMs;
    double wholeProcessMs;
};

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program`, reads the first-paint clock it prints and waits for it to end.
bool RunOnce(const std::string& program, Run& run) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const long long start = NowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const long long end = NowNs();
    const long long painted = std::atoll(text.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted <= start) {
        return false;
    }
    run = {(painted - start) / 1e6, (end - start) / 1e6};
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string vexmor = (folder / "vexmor_startup_probe").string();
    const std::string minimal = (folder / "vexmor_minimal_window_probe").string();
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::printf("platform: %s\n",
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : std::getenv("QT_QPA_PLATFORM"));

    Run warm;
    if (!RunOnce(vexmor, warm) || !RunOnce(minimal, warm)) {
        std::fprintf(stderr, "a probe did not start or paint\n");
        return 1;
    }
    std::vector<double> paintA, paintB, wholeA, wholeB, paintRatio, wholeRatio;
    for (int i = 0; i < pairs; ++i) {
        Run a{}, b{};
        const bool ok = i % 2 ? RunOnce(minimal, b) && RunOnce(vexmor, a)
                              : RunOnce(vexmor, a) && RunOnce(minimal, b);
        if (!ok) {
            std::fprintf(stderr, "a probe failed in pair %d\n", i);
            return 1;
        }
        paintA.push_back(a.firstPaintMs);
        paintB.push_back(b.firstPaintMs);
        wholeA.push_back(a.wholeProcessMs);
        wholeB.push_back(b.wholeProcessMs);
        paintRatio.push_back(a.firstPaintMs / b.firstPaintMs);
        wholeRatio.push_back(a.wholeProcessMs / b.wholeProcessMs);
    }
    std::printf("%d pairs, medians\n", pairs);
    std::printf("until first paint: vexmor %.1f ms, minimal window %.1f ms, ratio %.2f\n",
                Median(paintA), Median(paintB), Median(paintRatio));
    std::printf("whole process:     vexmor %.1f ms, minimal window %.1f ms, ratio %.2f\n",
                Median(wholeA), Median(wholeB), Median(wholeRatio));
    return 0;
}
