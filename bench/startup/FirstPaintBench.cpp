// The real program's start-up as a user's machine sees it: exec to the first painted frame
// of its window under an X server, beside the floor of the stack (a bare SDL2 + Cairo +
// Pango window, stack_floor), on one processor and on two.
//
// The machines this runs on are shared virtual machines whose cores wake each other
// slowly, so only a ratio measured in one sitting says anything: every process (the X
// server, the session bus, both programs) is pinned to the same processors, the two
// programs take turns (the floor first in odd rounds, the program first in even ones), and
// both run under one session bus, as on a desktop (without one, SDL starts a bus of its
// own per run wherever dbus-launch is installed).
//
// Each benchmark iteration is one round of both programs; the counters are the medians
// over the rounds of the last run: floor_ms and showcase_ms (exec to first paint), ratio
// (their quotient), cpu_ratio (processor time of the two, to just after the first paint);
// round_ratio is the median of each round's own quotient, with its quartiles and extremes
// (round_ratio_p25 … _max), which say how far the sitting can be trusted; load_avg is the
// machine's load as it ends, others_busy how busy the processors each round was pinned to
// (the quietest ones at that moment) were with other work just before it; rss_mb is the program's resident memory 150 ms after its
// first paint, in one more run. Quote a sitting of a few dozen rounds
// (--benchmark_min_time=3) and its load with the figures.

#include <benchmark/benchmark.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// What the benchmark was started with, read before it pins itself.
const cpu_set_t& startingSet() {
    static const cpu_set_t allowed = [] {
        cpu_set_t s;
        CPU_ZERO(&s);
        if (sched_getaffinity(0, sizeof s, &s) != 0) CPU_SET(0, &s);
        return s;
    }();
    return allowed;
}

// Busy and total time of each processor so far, from /proc/stat (in clock ticks).
struct ProcessorTimes {
    std::vector<unsigned long long> busy, total;
};

ProcessorTimes processorTimes() {
    ProcessorTimes t;
    t.busy.assign(CPU_SETSIZE, 0);
    t.total.assign(CPU_SETSIZE, 0);
    std::ifstream stat("/proc/stat");
    std::string line;
    while (std::getline(stat, line)) {
        if (line.rfind("cpu", 0) != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9') continue;
        std::istringstream fields(line.substr(3));
        int cpu = 0;
        unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
        fields >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
        if (cpu < 0 || cpu >= CPU_SETSIZE) continue;
        t.busy[static_cast<std::size_t>(cpu)] = user + nice + system + irq + softirq + steal;
        t.total[static_cast<std::size_t>(cpu)] = t.busy[static_cast<std::size_t>(cpu)] + idle + iowait;
    }
    return t;
}

// The processors a round is pinned to: the `count` least busy of those this process may
// use over the last moment, and how busy they were (0 … 1). A machine's other work (a
// build) moves from processor to processor; a round pinned where it runs would measure
// that work, and the programs that use two processors at once more than those that use one.
cpu_set_t quietestSet(int count, double& busyShare) {
    const cpu_set_t& allowed = startingSet();
    const ProcessorTimes before = processorTimes();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const ProcessorTimes after = processorTimes();
    std::vector<std::pair<double, int>> load;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        const auto i = static_cast<std::size_t>(cpu);
        const double total = static_cast<double>(after.total[i] - before.total[i]);
        load.push_back({total > 0 ? static_cast<double>(after.busy[i] - before.busy[i]) / total : 0.0, cpu});
    }
    if (load.size() < static_cast<std::size_t>(count)) throw std::runtime_error("fewer processors than " + std::to_string(count));
    // Ties (all idle) go to the last processors, away from the first ones where a machine's
    // other work tends to start.
    std::sort(load.begin(), load.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    busyShare = 0;
    for (int k = 0; k < count; ++k) {
        CPU_SET(load[static_cast<std::size_t>(k)].second, &chosen);
        busyShare += load[static_cast<std::size_t>(k)].first / count;
    }
    return chosen;
}

cpu_set_t quietestSet(int count) {
    double ignored = 0;
    return quietestSet(count, ignored);
}

// A child process in a group of its own, pinned, with extra environment variables.
pid_t spawn(const std::vector<std::string>& argv, const cpu_set_t& cpus,
            const std::vector<std::pair<std::string, std::string>>& environment, int stdoutFd = -1) {
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        setpgid(0, 0);
        sched_setaffinity(0, sizeof cpus, &cpus);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(stdoutFd >= 0 ? stdoutFd : null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void endGroup(pid_t pid, rusage* usage = nullptr) {
    kill(-pid, SIGKILL);
    int status = 0;
    rusage ignored{};
    wait4(pid, &status, 0, usage ? usage : &ignored);
}

// For the desk's own processes: asked to end, so that the X server takes its socket and
// lock file with it (a later run would otherwise find the display taken); killed if it
// does not within two seconds.
void endServer(pid_t pid) {
    kill(-pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    endGroup(pid);
}

double cpuMs(const rusage& u) {
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double residentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// An X server, a session bus and a watching connection for the whole program run.
class Desk {
public:
    Desk() {
        const cpu_set_t all = quietestSet(1);
        for (int n = 140; n < 240 && !display_; ++n) {
            const std::string name = ":" + std::to_string(n);
            if (access(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), F_OK) == 0 ||
                access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0)
                continue;
            server_ = spawn({"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}, all, {});
            for (int i = 0; i < 200 && !display_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                display_ = XOpenDisplay(name.c_str());
                if (!display_ && waitpid(server_, nullptr, WNOHANG) == server_) break;
            }
            if (!display_) endServer(server_), server_ = 0;
            else name_ = name;
        }
        if (!display_) throw std::runtime_error("cannot start Xvfb (tools/setup installs it)");
        XSetErrorHandler(ignoreXErrors);
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            throw std::runtime_error("the X server has no DAMAGE extension");
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        startBus(all);
    }
    ~Desk() {
        if (display_) XCloseDisplay(display_);
        if (bus_) endServer(bus_);
        if (server_) endServer(server_);
    }

    // Every process of the desk, and the watch, on these processors from now on.
    void pinTo(const cpu_set_t& cpus) {
        sched_setaffinity(0, sizeof cpus, &cpus);
        sched_setaffinity(server_, sizeof cpus, &cpus);
        sched_setaffinity(bus_, sizeof cpus, &cpus);
    }

    struct Run {
        double firstPaintMs = 0;
        double cpuMs = 0;
        double residentMb = 0;
    };

    // Starts the program and times it from just before the fork to the first damage of one
    // of its windows after which the window is not all one colour.
    Run time(const std::vector<std::string>& argv, const cpu_set_t& cpus, bool sampleMemory = false) {
        XSync(display_, True);  // what earlier runs left is not this one's
        const Clock::time_point start = Clock::now();
        const pid_t pid = spawn(argv, cpus,
                                {{"DISPLAY", name_}, {"DBUS_SESSION_BUS_ADDRESS", busAddress_},
                                 {"SDL_FRAMEBUFFER_ACCELERATION", "0"}});
        std::optional<double> painted;
        while (!painted) {
            if (msSince(start) > 20000) {
                endGroup(pid);
                throw std::runtime_error(argv[0] + " painted nothing within 20 s");
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) throw std::runtime_error(argv[0] + " ended before painting");
            if (!XPending(display_)) {
                // Asleep until the server speaks: a watch that woke every so often would take
                // turns on the processors it shares with the programs it times.
                pollfd connection{ConnectionNumber(display_), POLLIN, 0};
                poll(&connection, 1, 20);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == damageEvent_ + XDamageNotify) {
                const double at = msSince(start);
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(display_, damage.damage, None, None);
                if (showsAPicture(damage.drawable)) painted = at;
            }
        }
        Run run;
        run.firstPaintMs = *painted;
        if (sampleMemory) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            run.residentMb = residentMb(pid);
        }
        rusage usage{};
        endGroup(pid, &usage);
        run.cpuMs = cpuMs(usage);
        return run;
    }

private:
    void startBus(const cpu_set_t& cpus) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("cannot make a pipe");
        bus_ = spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, cpus, {{"DISPLAY", name_}}, out[1]);
        close(out[1]);
        std::string address;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') address += c;
        close(out[0]);
        if (address.empty()) throw std::runtime_error("cannot start dbus-daemon (tools/setup installs it)");
        busAddress_ = address;
    }

    // Sampled on a grid: a window that shows anything drawn differs somewhere on it.
    bool showsAPicture(Window window) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display_, window, &a) || a.map_state != IsViewable) return false;
        XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                                  AllPlanes, ZPixmap);
        if (!image) return false;
        const unsigned long first = XGetPixel(image, 0, 0);
        bool differs = false;
        for (int y = 0; y < a.height && !differs; y += 4)
            for (int x = 0; x < a.width && !differs; x += 4) differs = XGetPixel(image, x, y) != first;
        XDestroyImage(image);
        return differs;
    }

    Display* display_ = nullptr;
    std::string name_;
    pid_t server_ = 0, bus_ = 0;
    std::string busAddress_;
    int damageEvent_ = 0;
};

Desk& desk() {
    startingSet();
    static const std::unique_ptr<Desk> made = std::make_unique<Desk>();
    return *made;
}

// The program timed: this build's, or another named by FIRST_PAINT_PROGRAM (to compare
// builds in one sitting).
std::string programPath() {
    const char* other = std::getenv("FIRST_PAINT_PROGRAM");
    return other && *other ? other : SHOWCASE_PATH;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Linear between the two nearest ranks.
double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    if (below + 1 >= v.size()) return v.back();
    return v[below] + (v[below + 1] - v[below]) * (at - static_cast<double>(below));
}

// The machine's load over the last minute, as the sitting ends: others' work on the
// processors the programs are pinned to shows here, and is worth quoting with the figures.
double loadAverage() {
    std::ifstream file("/proc/loadavg");
    double oneMinute = 0;
    file >> oneMinute;
    return oneMinute;
}

void BM_FirstPaintBesideTheFloor(benchmark::State& state) {
    std::vector<double> floor, program, floorCpu, programCpu, othersBusy;
    double resident = 0;
    try {
        const int processors = static_cast<int>(state.range(0));
        cpu_set_t cpus = quietestSet(processors);
        const std::string timed = programPath();
        desk().pinTo(cpus);
        // Untimed: the first start after a change of processors reads its files afresh.
        desk().time({STACK_FLOOR_PATH}, cpus);
        desk().time({timed}, cpus);
        bool floorFirst = true;
        for (auto _ : state) {
            double busy = 0;
            cpus = quietestSet(processors, busy);
            desk().pinTo(cpus);
            othersBusy.push_back(busy);
            Desk::Run f, p;
            if (floorFirst) {
                f = desk().time({STACK_FLOOR_PATH}, cpus);
                p = desk().time({timed}, cpus);
            } else {
                p = desk().time({timed}, cpus);
                f = desk().time({STACK_FLOOR_PATH}, cpus);
            }
            floorFirst = !floorFirst;
            state.SetIterationTime(p.firstPaintMs / 1e3);
            floor.push_back(f.firstPaintMs);
            program.push_back(p.firstPaintMs);
            floorCpu.push_back(f.cpuMs);
            programCpu.push_back(p.cpuMs);
        }
        resident = desk().time({timed}, cpus, true).residentMb;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const double f = median(floor), p = median(program);
    state.counters["floor_ms"] = f;
    state.counters["showcase_ms"] = p;
    state.counters["ratio"] = p / f;
    // Each round's own quotient: the two programs of a round ran moments apart, so what
    // the machine's other work did to that moment is in both, and the spread of these says
    // how far a sitting's ratio can be trusted.
    std::vector<double> rounds;
    for (std::size_t i = 0; i < program.size(); ++i) rounds.push_back(program[i] / floor[i]);
    state.counters["round_ratio"] = median(rounds);
    state.counters["round_ratio_p25"] = quantile(rounds, 0.25);
    state.counters["round_ratio_p75"] = quantile(rounds, 0.75);
    state.counters["round_ratio_min"] = *std::min_element(rounds.begin(), rounds.end());
    state.counters["round_ratio_max"] = *std::max_element(rounds.begin(), rounds.end());
    state.counters["load_avg"] = loadAverage();
    // How busy the chosen processors were with other work just before each round (median).
    state.counters["others_busy"] = median(othersBusy);
    state.counters["floor_min_ms"] = *std::min_element(floor.begin(), floor.end());
    state.counters["floor_max_ms"] = *std::max_element(floor.begin(), floor.end());
    state.counters["showcase_min_ms"] = *std::min_element(program.begin(), program.end());
    state.counters["showcase_max_ms"] = *std::max_element(program.begin(), program.end());
    state.counters["cpu_ratio"] = median(programCpu) / median(floorCpu);
    state.counters["rss_mb"] = resident;
    state.SetLabel(std::to_string(state.range(0)) + (state.range(0) == 1 ? " processor, " : " processors, ") +
                   std::to_string(program.size()) + " interleaved rounds");
}

// Two processors only where there are two to pin to.
const bool registered = [] {
    auto* b = benchmark::RegisterBenchmark("BM_FirstPaintBesideTheFloor", BM_FirstPaintBesideTheFloor);
    b->ArgName("processors")->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    if (CPU_COUNT(&startingSet()) >= 2) b->Arg(2);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
