#pragma once
// Timing a piece of start-up work in a process of its own. A benchmark loop on a warm heap
// reuses pages the first run faulted in; the program at start-up has none, so its first
// read pays for every page it touches. A probe runs the work once in a new process made by
// executing this same program again, and reports the seconds it took there.
//
//   int main(int argc, char** argv) { return bench::runProbeOrBenchmarks(argc, argv); }

#include <benchmark/benchmark.h>

namespace bench {

// The work of one probe: returns the seconds it took, timed by itself so that what the
// process does before (loading, relocation) stays out.
using Probe = double (*)();

// Registers a probe under a name; call from a static initialiser.
bool addProbe(const char* name, Probe probe);

bool isProbeRun(int argc, char** argv);
// Runs the probe named on the command line and prints its seconds; the exit status.
int runProbe(int argc, char** argv);
// A benchmark program's whole main: the probe when started as one, else the benchmarks.
int runProbeOrBenchmarks(int argc, char** argv);

// Starts this program again as the named probe and returns the seconds it reported.
// Throws std::runtime_error when the probe fails.
double timeInFreshProcess(const char* name);

// A benchmark body timing the probe in a fresh process on every iteration. Register it
// with UseManualTime().
// `bytesPerRun`: the text one run reads, for a rate; 0 when there is none.
void runFreshProcessBenchmark(benchmark::State& state, const char* name, double bytesPerRun);

}  // namespace bench
