/*
 * Times work in a new process by having the program execute itself: the parent adds a flag naming
 * a probe, and the child, finding that flag in main, runs the probe and prints its seconds to
 * standard output, which a pipe carries back. Both look to the same table of probes, filled by
 * static initialisers and so complete before main searches it. A failure travels as the child's
 * exit status, becomes an exception in the parent and ends as a skipped benchmark.
 */
#include "FreshProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

extern char** environ;

namespace bench {

namespace {

constexpr const char* kProbeFlag = "--fresh-process-probe=";

// A local static is built on first use, so addProbe works from another source file's static
// initialiser, whatever order those run in.
std::map<std::string, Probe>& probes() {
    static std::map<std::string, Probe> table;
    return table;
}

// Points into argv, past the flag: "--fresh-process-probe=six-books" gives "six-books". Null means
// an ordinary run.
const char* probeName(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kProbeFlag, std::strlen(kProbeFlag)) == 0) return argv[i] + std::strlen(kProbeFlag);
    return nullptr;
}

std::string selfPath() {
    char path[4096];
    // readlink adds no terminating null, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) throw std::runtime_error("cannot find this program's own path");
    return std::string(path, static_cast<std::size_t>(length));
}

}  // namespace

bool addProbe(const char* name, Probe probe) {
    probes()[name] = probe;
    return true;
}

bool isProbeRun(int argc, char** argv) { return probeName(argc, argv) != nullptr; }

int runProbe(int argc, char** argv) {
    const auto it = probes().find(probeName(argc, argv));
    if (it == probes().end()) {
        std::fprintf(stderr, "no probe named %s\n", probeName(argc, argv));
        return 2;
    }
    try {
        const double seconds = it->second();
        // The parent parses its captured output from the start, so a probe must print nothing to
        // standard output itself.
        std::printf("%.9f\n", seconds);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "probe %s: %s\n", it->first.c_str(), error.what());
        return 1;
    }
}

double timeInFreshProcess(const char* name) {
    static const std::string self = selfPath();
    const std::string flag = std::string(kProbeFlag) + name;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe for the probe");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* const args[] = {const_cast<char*>(self.c_str()), const_cast<char*>(flag.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, the read loop below would never reach end of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start the probe " + std::string(name));
    }

    std::string output;
    char buffer[128];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    // Waiting before the pipe is drained could deadlock with a child blocked on a full pipe.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
        throw std::runtime_error("the probe " + std::string(name) + " failed");
    return std::stod(output);
}

void runFreshProcessBenchmark(benchmark::State& state, const char* name, double bytesPerRun) {
    try {
        for (auto _ : state) state.SetIterationTime(timeInFreshProcess(name));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    if (bytesPerRun > 0)
        state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * bytesPerRun));
}

int runProbeOrBenchmarks(int argc, char** argv) {
    // Must precede the benchmark library's argument check, which would reject the probe flag.
    if (isProbeRun(argc, argv)) return runProbe(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
