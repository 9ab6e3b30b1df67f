// tq7440-radio-sim: a TQ-7440 on a pseudo-terminal, so that the application, the command-line
// tool and the tests can talk to a radio without one. The pty's path is the first line of stdout.
#include "files/config_location.h"
#include "files/data_file.h"
#include "link/ports_posix.h"
#include "link/transfer_trace.h"
#include "memory/default_image.h"
#include "shell/version.h"
#include "sim/sim_radio.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// 115,200 baud with a start bit, 8 data bits and 2 stop bits.
constexpr auto kByteTime = std::chrono::nanoseconds(11'000'000'000LL / 115'200);

// What the command line asked for. An empty path means that file is neither read nor written, and
// an empty com means no link is registered.
struct Options {
    std::string imagePath;
    std::string savePath;
    std::string firmwarePath;
    std::string requestsPath;
    std::optional<unsigned> com;
    std::chrono::milliseconds latency{0};
    bool pace = false;
    double exitAfterIdle = 0; // seconds; 0 = never
    SimFaults faults;
};

// Goes to stderr, because a reader of stdout expects the pty's path there.
void Usage() {
    std::fprintf(stderr,
                 "usage: tq7440-radio-sim [--image FILE.dat] [--save FILE.dat] [--firmware-out FILE.bin]\n"
                 "         [--com N] [--status D] [--edition D] [--latency MS] [--pace]\n"
                 "         [--silent] [--drop N] [--bad-status-at N] [--noise] [--corrupt-at N]\n"
                 "         [--weak-row R[,R...]] [--late-reply R:MS] [--wrong-row R:OTHER]\n"
                 "         [--bad-digit-row R[,R...]] [--requests-out FILE] [--exit-after-idle S]\n"
                 "       tq7440-radio-sim --version\n");
}

// Accepts a whole decimal number from lo to hi. An empty text leaves end at text, "12x" leaves end
// at the x, and a value too big for long sets errno; all three give nullopt. errno is cleared
// first because strtol does not reset it on success.
std::optional<long> Number(const char* text, long lo, long hi) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || end == text || *end || v < lo || v > hi)
        return std::nullopt;
    return v;
}

// "R,R,...": rows of the radio, 0..1091.
bool ParseRowList(const std::string& text, std::set<int>& rows) {
    std::size_t start = 0;
    // The bound is <= so that an empty last item is still looked at: "3," leaves start at 2, the
    // size, and the empty item is refused. "3,7" inserts 3, then 7, and ends where no comma is
    // found. Rows inserted before a bad item stay in the set, so the caller has to drop it on
    // false.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::optional<long> row = Number(item.c_str(), 0, static_cast<long>(kRadioRowCount) - 1);
        if (!row)
            return false;
        rows.insert(static_cast<int>(*row));
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
    return false;
}

// "R:N": a row of the radio and a number from lo to hi.
std::optional<std::pair<int, long>> ParseRowPair(const char* text, long lo, long hi) {
    // Null is what the caller passes on when the option was the last word, so it counts as a bad
    // pair.
    if (!text)
        return std::nullopt;
    const std::string s = text;
    const std::size_t colon = s.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    // "5:200" splits into row 5 and number 200. A second colon stays in the right half and makes
    // Number refuse it.
    std::optional<long> row = Number(s.substr(0, colon).c_str(), 0, static_cast<long>(kRadioRowCount) - 1);
    std::optional<long> n = Number(s.substr(colon + 1).c_str(), lo, hi);
    if (!row || !n)
        return std::nullopt;
    return std::make_pair(static_cast<int>(*row), *n);
}

// Walks the words from left to right and gives nullopt at the first one it does not know or whose
// value is bad, so main never runs with half-read options. A repeated row list adds to the earlier
// rows, while a repeated plain value replaces the one before.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i onto the next word, so the loop does not take the value for an option. Null when
        // no word is left.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto number = [&](long lo, long hi) -> std::optional<long> {
            const char* v = value();
            return v ? Number(v, lo, hi) : std::nullopt;
        };
        // Assigned inside the conditions below. The && takes a value only after the name has
        // matched. With "--com 300" the number is refused, the branch fails, no later name matches
        // and the last else rejects the command line.
        std::optional<long> n;
        if (a == "--pace") {
            o.pace = true;
        } else if (a == "--silent") {
            o.faults.silent = true;
        } else if (a == "--noise") {
            o.faults.noise = true;
        } else if (a == "--image" || a == "--save" || a == "--firmware-out" || a == "--requests-out") {
            // The chained conditional below picks one of the four string members itself, not a
            // copy, and the value is assigned to it.
            const char* v = value();
            if (!v)
                return std::nullopt;
            (a == "--image"          ? o.imagePath
             : a == "--save"         ? o.savePath
             : a == "--firmware-out" ? o.firmwarePath
                                     : o.requestsPath) = v;
        } else if (a == "--com" && (n = number(1, 256))) {
            o.com = static_cast<unsigned>(*n);
        } else if (a == "--status" && (n = number(0, 9))) {
            o.faults.status = static_cast<int>(*n);
        } else if (a == "--edition" && (n = number(0, 9))) {
            o.faults.edition = static_cast<int>(*n);
        } else if (a == "--latency" && (n = number(0, 60000))) {
            o.latency = std::chrono::milliseconds(*n);
        } else if (a == "--drop" && (n = number(1, 1L << 30))) {
            o.faults.dropAt = *n;
        } else if (a == "--bad-status-at" && (n = number(1, 1L << 30))) {
            o.faults.badStatusAt = *n;
        } else if (a == "--corrupt-at" && (n = number(1, 1L << 30))) {
            o.faults.corruptAt = *n;
        } else if (a == "--weak-row") {
            const char* v = value();
            if (!v || !ParseRowList(v, o.faults.weakRows))
                return std::nullopt;
        } else if (a == "--bad-digit-row") {
            const char* v = value();
            if (!v || !ParseRowList(v, o.faults.badDigitRows))
                return std::nullopt;
        } else if (a == "--late-reply") {
            auto pair = ParseRowPair(value(), 0, 60000);
            if (!pair)
                return std::nullopt;
            // Keyed by row, so a second delay for the same row replaces the first.
            o.faults.lateReplies[pair->first] = std::chrono::milliseconds(pair->second);
        } else if (a == "--wrong-row") {
            auto pair = ParseRowPair(value(), 0, static_cast<long>(kRadioRowCount) - 1);
            if (!pair)
                return std::nullopt;
            o.faults.wrongRows[pair->first] = static_cast<int>(pair->second);
        } else if (a == "--exit-after-idle" && (n = number(1, 86400))) {
            o.exitAfterIdle = static_cast<double>(*n);
        } else {
            return std::nullopt;
        }
    }
    return o;
}

// Turns off echo, line buffering and newline translation, which would otherwise alter binary
// frames or send the radio its own replies.
void MakeRaw(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
}

// Sends all n bytes over a non-blocking descriptor. A short write moves on by what was taken, a
// full buffer waits up to 100 ms for room and tries again, and an interrupted call is repeated.
// Another error drops the rest.
void WriteAll(int fd, const std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w > 0) {
            data += w;
            n -= static_cast<std::size_t>(w);
        } else if (w < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            poll(&p, 1, 100);
        } else if (!(w < 0 && errno == EINTR)) {
            return;
        }
    }
}

// Sends a reply at the wire rate, the way a 16550 UART hands received bytes to the driver: in
// groups of up to its FIFO trigger level, each group once its last byte's 11 bit times have
// passed, counted on from the moment the request's own last byte would have arrived.
void SendPaced(int fd, const std::vector<std::uint8_t>& reply, Clock::time_point start) {
    constexpr std::size_t kFifoTrigger = 8;
    for (std::size_t sent = 0; sent < reply.size();) {
        std::size_t group = std::min(kFifoTrigger, reply.size() - sent);
        // Each deadline is counted from start and not from the previous group, so late wake-ups do
        // not add up. A 20-byte reply goes out as 8, 8 and 4 bytes, at about 0.76, 1.53 and 1.91
        // ms after start.
        std::this_thread::sleep_until(start + kByteTime * static_cast<long>(sent + group));
        WriteAll(fd, reply.data() + sent, group);
        sent += group;
    }
}

// The link ports/comN to the pty, with the record beside it that tells a live simulator's link
// from one left by a simulator that was killed.
class ComRegistration {
  public:
    // Replaces a link of the same number that is already there, since create_symlink fails on an
    // existing name. A failure is reported but does not stop the simulator, which can still be
    // reached by the pty's own path.
    ComRegistration(unsigned com, const std::string& target) {
        fs::path folder = PortsFolder(ConfigDirectory());
        std::error_code ec;
        fs::create_directories(folder, ec);
        link_ = folder / ("com" + std::to_string(com));
        recordPath_ = SimulatorRecordPath(link_.string());
        record_ = ProcessRecord(getpid());
        fs::remove(link_, ec);
        // The record goes first, so that the link never appears without it.
        int err = SaveFileContents(recordPath_, record_);
        if (err == 0)
            fs::create_symlink(target, link_, ec);
        if (err != 0 || ec) {
            std::fprintf(stderr, "tq7440-radio-sim: cannot register %s: %s\n", link_.c_str(),
                         err ? std::strerror(err) : ec.message().c_str());
            fs::remove(recordPath_, ec);
            // An empty link_ tells the destructor that there is nothing to take away.
            link_.clear();
        }
        target_ = target;
    }
    // Runs when main returns. The link is compared by its target and the record by its content,
    // and each is removed only while it is still this process's own. An unreadable link yields an
    // empty path, which does not match the target.
    ~ComRegistration() {
        std::error_code ec;
        // Leave a link alone that another simulator has taken over since.
        if (link_.empty() || fs::read_symlink(link_, ec) != target_)
            return;
        fs::remove(link_, ec);
        std::ifstream in(recordPath_);
        std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (record == record_)
            fs::remove(recordPath_, ec);
    }
    // A copy would remove the link and the record while the other object still stands for them.
    ComRegistration(const ComRegistration&) = delete;
    ComRegistration& operator=(const ComRegistration&) = delete;

  private:
    fs::path link_;
    fs::path target_;
    std::string recordPath_;
    std::string record_;
};

// Waits `time` unless a stop signal comes first; true when one came.
bool StopSignalWithin(int sigFd, std::chrono::milliseconds time) {
    const auto end = Clock::now() + time;
    for (;;) {
        // Rounded up, so that a last 0.4 ms becomes a 1 ms wait and not a zero timeout that would
        // spin. It is worked out anew in each pass, so an interrupted poll does not lengthen the
        // wait.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{sigFd, POLLIN, 0};
        int r = poll(&p, 1, static_cast<int>(left));
        // The signal is not read from sigFd, so it stays pending there; the caller has to act on
        // the result.
        if (r > 0)
            return true;
        if (r < 0 && errno != EINTR)
            return false;
    }
}

bool SaveFirmware(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The string serves only as a byte container; built from iterators, it keeps zero bytes.
    return SaveFileContents(path, std::string(bytes.begin(), bytes.end())) == 0;
}

} // namespace

// Sets up the image, the pty, the signals and the link in that order, answers requests until a
// stop signal, the idle limit or a poll error, then writes the files asked for. Returns 2 for a
// bad command line, 1 when the setup or one of the saves failed, else 0.
int main(int argc, char** argv) {
    // Recognised only as the sole argument; among other options it is an unknown word and leads to
    // the usage text.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tq7440-radio-sim %s\n", ProgramVersion());
        return 0;
    }
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        Usage();
        return 2;
    }
    RadioImage image = DefaultImage();
    if (!options->imagePath.empty()) {
        int readOnly = 0;
        DataFileStatus status;
        if (!LoadDataFile(options->imagePath, image, readOnly, &status)) {
            std::fprintf(stderr, "tq7440-radio-sim: %s %s\n", options->imagePath.c_str(),
                         status.message().c_str());
            return 1;
        }
    }

    // O_NOCTTY keeps the pty from becoming this process's controlling terminal.
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("tq7440-radio-sim: pseudo-terminal");
        return 1;
    }
    // Copied into a string because ptsname returns a static buffer.
    std::string ptyPath = ptsname(master);
    // Holding the other end open keeps the pty alive between the programs that open it.
    int slave = ::open(ptyPath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        std::perror("tq7440-radio-sim: open pty");
        return 1;
    }
    // Done before the path is made known, so that a client finds the terminal raw from its first
    // byte.
    MakeRaw(slave);
    // Non-blocking, so that a client that does not read gives WriteAll an EAGAIN to wait on.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    // Fine-grained sleeps for the byte pacing.
    prctl(PR_SET_TIMERSLACK, 1UL);

    // The signals are blocked so that they arrive through sigFd instead of ending the process at
    // once. That lets the loop finish, the files be saved and the link be removed. It has to come
    // before the registration, or a signal in between could leave the link behind.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    int sigFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);

    // Lives to the end of main, so the link stays for as long as requests are answered.
    std::optional<ComRegistration> registration;
    if (options->com)
        registration.emplace(*options->com, ptyPath);

    // Printed after the registration, so a program that waits for this line finds the comN link
    // ready too. The flush is needed because stdout is fully buffered when it is a pipe.
    std::printf("%s\n", ptyPath.c_str());
    std::fflush(stdout);

    SimRadio radio(image, options->faults);
    std::vector<std::uint8_t> reply;
    std::uint8_t buffer[512];
    auto lastRequest = Clock::now(); // any traffic counts as activity
    // When the first byte of the current request came in; pacing counts from here.
    Clock::time_point requestStart = lastRequest;
    for (bool stop = false; !stop;) {
        // Built anew in each pass, so revents is zero if poll is interrupted, and the checks below
        // just lead to another round.
        pollfd fds[2] = {{master, POLLIN, 0}, {sigFd, POLLIN, 0}};
        // Without an idle limit poll waits for as long as it takes.
        int timeout = -1;
        if (options->exitAfterIdle > 0) {
            // Counted from the last bytes received: with a limit of 5 s and the last bytes 2 s
            // ago, poll waits 3 s at most. The largest limit, 86,400 s, is 86,400,000 ms and fits
            // an int.
            auto idleEnd = lastRequest + std::chrono::duration<double>(options->exitAfterIdle);
            auto left = std::chrono::ceil<std::chrono::milliseconds>(idleEnd - Clock::now()).count();
            if (left <= 0)
                break;
            timeout = static_cast<int>(left);
        }
        int r = poll(fds, 2, timeout);
        if (r < 0 && errno != EINTR)
            break;
        // Looked at before the data, so a stop wins over a request that arrives at the same
        // moment.
        if (fds[1].revents & POLLIN)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        auto arrived = Clock::now();
        lastRequest = arrived;
        // One read can hold part of a request or several of them, so the bytes are fed singly and
        // each reply is sent before the next byte is looked at.
        for (ssize_t i = 0; i < n; ++i) {
            // Asked before Feed takes the byte: when no request is under way, this byte may begin
            // one. A request split over two reads keeps the time of the first.
            if (!radio.Collecting())
                requestStart = arrived;
            if (!radio.Feed(buffer[i], reply))
                continue;
            // The general latency and the delay the radio reports for this reply add up.
            const auto delay = options->latency + radio.LastReplyDelay();
            // A stop during the wait drops this reply and the bytes still in the buffer. The break
            // leaves only the inner loop; the flag ends the outer one.
            if (delay.count() > 0 && StopSignalWithin(sigFd, delay)) {
                stop = true;
                break;
            }
            if (options->pace) {
                // A pty delivers a request at once, while a wire takes 11 bit times for each byte.
                // A 10-byte request would last about 0.95 ms, so its reply starts no earlier than
                // that after requestStart. If the latency has already used up more time, the
                // present moment counts instead.
                auto replyStart = std::max(
                    Clock::now(), requestStart + kByteTime * static_cast<long>(radio.LastRequestLength()));
                SendPaced(master, reply, replyStart);
            } else {
                WriteAll(master, reply.data(), reply.size());
            }
        }
    }

    // A failed save is noted here and the remaining files are still tried.
    int status = 0;
    if (!options->savePath.empty()) {
        DataFileStatus st;
        if (!WriteDataFile(options->savePath, image, &st)) {
            std::fprintf(stderr, "tq7440-radio-sim: %s %s\n", options->savePath.c_str(),
                         st.message().c_str());
            status = 1;
        }
    }
    if (!options->firmwarePath.empty() && !SaveFirmware(options->firmwarePath, radio.Firmware())) {
        std::fprintf(stderr, "tq7440-radio-sim: cannot write %s\n", options->firmwarePath.c_str());
        status = 1;
    }
    // One line for each request the radio recorded, in the order Requests returns them.
    if (!options->requestsPath.empty()) {
        std::string lines;
        for (const auto& request : radio.Requests())
            lines += ReadableFrame(request) + '\n';
        if (SaveFileContents(options->requestsPath, lines) != 0) {
            std::fprintf(stderr, "tq7440-radio-sim: cannot write %s\n", options->requestsPath.c_str());
            status = 1;
        }
    }
    // The registration is still alive here; its destructor removes the link after both ends are
    // closed.
    close(slave);
    close(master);
    return status;
}
