// Times the cookbook's start-up, from exec to its main window painted, beside the least Qt program
// showing a frameless window of the same size, and compares their resident memory one second
// after start-up. Both run alternately in the same run: warm, and with a cold file cache where
// this process may drop it (as root). On the X display of DISPLAY when there is one, otherwise
// on the offscreen platform.
#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

extern char **environ;

namespace {

struct Start
{
    double ms = -1;  // exec to the first paint of the main window
    long rssKb = -1; // one second later
};

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

bool dropFileCache()
{
    sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return bool(drop);
}

// Starts the program, waits for its first paint, measures its memory a second later, ends it.
Start startOnce(const char *program, bool offscreen)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        if (std::string(*e).rfind("COOKBOOK_SHOWN_FD=", 0) != 0)
            env.emplace_back(*e);
    }
    env.push_back("COOKBOOK_SHOWN_FD=" + std::to_string(pipeFds[1]));
    if (offscreen)
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program), nullptr};

    Start start;
    const double begin = nowMs();
    // The programs' own messages would only clutter the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return {};
    }
    close(pipeFds[1]);
    pollfd shown{pipeFds[0], POLLIN, 0};
    char byte = 0;
    if (poll(&shown, 1, 30000) == 1 && read(pipeFds[0], &byte, 1) == 1) {
        start.ms = nowMs() - begin;
        usleep(1000 * 1000);
        start.rssKb = residentKb(pid);
    }
    close(pipeFds[0]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

void measure(const char *how, int runs, bool cold, bool offscreen)
{
    std::vector<double> cookbookMs, floorMs, cookbookKb, floorKb;
    for (int i = 0; i < runs; ++i) {
        for (const bool isCookbook : {false, true}) {
            if (cold && !dropFileCache()) {
                std::printf("%s: cannot drop the file cache here (needs root)\n", how);
                return;
            }
            const Start s = startOnce(isCookbook ? YASTOVNIK : MINIMAL_WINDOW, offscreen);
            if (s.ms < 0) {
                std::printf("%s: %s did not show its window\n", how,
                            isCookbook ? "yastovnik" : "the minimal program");
                return;
            }
            (isCookbook ? cookbookMs : floorMs).push_back(s.ms);
            (isCookbook ? cookbookKb : floorKb).push_back(double(s.rssKb));
        }
    }
    const double ms = median(cookbookMs), floor = median(floorMs);
    const double kb = median(cookbookKb), floorKbMedian = median(floorKb);
    std::printf("%-5s start-up  yastovnik %7.1f ms   minimal Qt window %7.1f ms   ratio %5.2f\n", how, ms,
                floor, ms / floor);
    std::printf("%-5s memory    yastovnik %7.1f MB   minimal Qt window %7.1f MB   ratio %5.2f\n", how,
                kb / 1024, floorKbMedian / 1024, kb / floorKbMedian);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (base.isEmpty()) {
        base = scratch.path();
        std::printf("writing a full-size base into %s ...\n", qPrintable(base));
        if (QProcess::execute(QStringLiteral(COOKBOOK_DATA_TOOL), {u"--full"_s, base}) != 0)
            return 1;
    }
    QDir::setCurrent(base);
    const bool offscreen = qEnvironmentVariableIsEmpty("DISPLAY");
    std::printf("on %s\n", offscreen ? "the offscreen platform"
                                     : qPrintable(u"X display "_s + qEnvironmentVariable("DISPLAY")));
    measure("warm", 9, false, offscreen);
    measure("cold", 3, true, offscreen);
    return 0;
}
