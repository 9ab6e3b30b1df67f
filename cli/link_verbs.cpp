// read, write and flash: the radio transfers from a terminal, through the same calls the
// application's windows use.
#include "cli/link_targets.h"
#include "cli/stop_signals.h"
#include "cli/terminal.h"
#include "cli/verbs.h"
#include "files/backups.h"
#include "files/config_location.h"
#include "files/data_file.h"
#include "files/safe_file.h"
#include "link/comm.h"
#include "link/firmware_update.h"
#include "link/open_diagnostics.h"
#include "link/ports.h"
#include "link/transfers.h"
#include "link/verified_write.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"
#include "shell/version.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// A COM number as the user writes it: decimal digits, 1 to 256.
std::optional<unsigned> ComNumberArgument(const std::string& text) {
    constexpr unsigned kHighestCom = 256;
    // Checking length and digits first means std::stoul can neither throw nor meet a sign or a
    // space. "007" passes as 7, while "0" and "257" fall to the range check below.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    unsigned n = static_cast<unsigned>(std::stoul(text));
    if (n < 1 || n > kHighestCom)
        return std::nullopt;
    return n;
}

// Parses --port N | --device PATH (several when `many`) and the verb's own options; nullopt on a
// wrong command line.
std::optional<LinkArgs> ParseLinkArgs(const Args& args, bool takesBase, bool takesOutput, bool many = false,
                                      bool takesWriteFlags = false, bool takesDryRun = false) {
    LinkArgs la;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Looks ahead without consuming. An option followed by nothing, or by something starting
        // with '-', matches no branch below and is refused as an unknown option.
        const bool hasFile = i + 1 < args.size() && IsFileName(args[i + 1]);
        // False for a second port when the verb takes one radio; the repeated --port or --device
        // then falls through to the refusal.
        const bool another = many || la.targets.empty();
        if (optionsEnded) {
            la.positional.push_back(a);
        } else if (a == "--") {
            // Everything after "--" is positional, which lets a file name begin with '-'.
            optionsEnded = true;
        } else if (a == "--port" && i + 1 < args.size() && another) {
            auto com = ComNumberArgument(args[++i]);
            if (!com)
                return std::nullopt;
            // The device may come back empty when the number has no device. That is not a command
            // line error: LinkDetail words it once opening has failed.
            la.targets.push_back({ComPortDevice(*com, ConfigDirectory()), "COM" + std::to_string(*com)});
        } else if (a == "--device" && hasFile && another) {
            // With --device the path serves as both device and name. TraceFile relies on the two
            // being equal to print it once.
            la.targets.push_back({args[i + 1], args[i + 1]});
            ++i;
        } else if (a == "--base" && hasFile && takesBase) {
            la.base = args[++i];
        } else if (a == "-o" && hasFile && takesOutput) {
            la.output = args[++i];
        } else if (a == "--read-first" && takesWriteFlags) {
            la.readFirst = true;
        } else if (a == "--dry-run" && (takesWriteFlags || takesDryRun)) {
            la.dryRun = true;
        } else if (a == "--trace" && hasFile && la.trace.empty()) {
            la.trace = args[++i];
        } else if (!IsFileName(a)) {
            // Catches unknown options, options this verb does not take, a second --trace and empty
            // arguments alike.
            return std::nullopt;
        } else {
            la.positional.push_back(a);
        }
    }
    // A transfer needs a radio, so callers may use targets.front() without a check.
    if (la.targets.empty())
        return std::nullopt;
    return la;
}

// A one-line bar on stderr while it is a terminal; redrawn only when the shown figure changes.
class ProgressBar {
  public:
    explicit ProgressBar(int maximum) : maximum_(maximum > 0 ? maximum : 1), enabled_(StderrIsTerminal()) {}
    // Erases the bar so that the next message starts on a clean line. Callers put the bar in a
    // block of its own to make this happen before they print results.
    ~ProgressBar() {
        if (drawn_)
            std::fputs("\r\033[K", stderr);
    }
    void operator()(int position) {
        // Nothing is drawn until a first positive position, so a transfer that fails at once
        // leaves no bar behind.
        if (!enabled_ || position <= 0)
            return;
        int percent = position * 100 / maximum_;
        if (percent == shown_)
            return;
        shown_ = percent;
        constexpr int kWidth = 40;
        // With a maximum of 200, position 50 gives 25 percent and 10 of 40 marks. The cap below
        // keeps the bar at its width if the position overshoots.
        int filled = position * kWidth / maximum_;
        std::string bar(static_cast<std::size_t>(std::min(filled, kWidth)), '#');
        bar.resize(kWidth, '.');
        std::fprintf(stderr, "\r[%s] %3d%%", bar.c_str(), percent);
        drawn_ = true;
    }

  private:
    int maximum_;
    bool enabled_;
    int shown_ = -1;
    bool drawn_ = false;
};

// The message goes on its own line, with the detail under it when there is one; an empty detail
// leaves no blank line.
void PrintFailure(const char* message, const std::string& detail) {
    std::fprintf(stderr, "%s\n", message);
    if (!detail.empty())
        std::fprintf(stderr, "%s\n", detail.c_str());
}

// Like LoadImageFile, but a failure is headed by "File Read Error" on a line of its own. A warning
// about the file's form does not stop the load.
bool LoadImage(const std::string& path, RadioImage& image) {
    int readOnly = 0;
    DataFileStatus status;
    if (LoadDataFile(path, image, readOnly, &status)) {
        WarnOfUnusualForm(path, status);
        return true;
    }
    std::fprintf(stderr, "File Read Error\n%s %s\n", ShownName(path).c_str(), status.message().c_str());
    return false;
}

void PrintWarning(const std::string& text) {
    std::fprintf(stderr, "tq7440-cli: warning: %s\n", text.c_str());
}

// A backup this run saved, or why it could not: a warning, never the end of a transfer.
struct BackupTaken {
    // Empty when nothing was saved, either because the save failed or because no backup was
    // attempted.
    std::string path;
    std::string warning;
};

// Fills one field of the result: the path on success, the warning on failure. Printing is left to
// the caller, since a fleet has to collect its warnings for the summary.
BackupTaken SaveBackupOrWarning(const RadioImage& image, BackupKind kind, const LinkTarget& target) {
    BackupResult saved = SaveBackup(image, kind, target.portName);
    if (!saved.saved)
        return {{}, "backup not saved: " + ShownName(saved.error)};
    return {saved.path, {}};
}

// The same radio named twice would get two transfers at once on one port. Paths are compared
// with their symbolic links resolved (a COM number's link, a /dev/serial/by-id/ name).
bool PortGivenTwice(const std::vector<LinkTarget>& targets) {
    // Holds one key per target already passed, in the same order, so seen[i] belongs to
    // targets[i]. The message below depends on that to name the earlier port.
    std::vector<std::string> seen;
    for (const LinkTarget& target : targets) {
        std::error_code ec;
        // Without a device the port name is the key, so COM7 given twice is still caught when no
        // device has that number.
        std::string key = target.portName;
        if (!target.device.empty()) {
            const std::filesystem::path resolved = std::filesystem::canonical(target.device, ec);
            // A path that cannot be resolved, for instance because the device is not plugged in,
            // is compared as it was given.
            key = ec ? target.device : resolved.string();
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] != key)
                continue;
            const std::string& first = targets[i].portName;
            if (first == target.portName)
                std::fprintf(stderr, "tq7440-cli: %s is given twice\n", first.c_str());
            else
                std::fprintf(stderr, "tq7440-cli: %s and %s are the same port (%s)\n", first.c_str(),
                             target.portName.c_str(), key.c_str());
            return true;
        }
        seen.push_back(key);
    }
    return false;
}

// The transfer log of --trace: kept while the transfer runs, written when it has ended, whatever
// its outcome (a failed transfer is what the log is for). False after a line on stderr.
class TraceFile {
  public:
    // The title names the program version, the verb and each radio, as in "write COM3
    // /dev/ttyUSB0". A path given with --device appears once, being its own port name.
    TraceFile(const LinkArgs& la, const char* verb) : path_(la.trace) {
        if (path_.empty())
            return;
        std::string title = std::string("tq7440-cli ") + ProgramVersion() + " " + verb;
        for (const LinkTarget& target : la.targets)
            title += " " + target.portName + (target.device == target.portName ? "" : " " + target.device);
        trace_.Restart(title);
    }
    // Attaches the log to `relay`; nothing when no --trace was given.
    void Attach(CRelay& relay) {
        // The relay receives a pointer to the log held here, so this object must stay in place
        // while the relay transfers.
        if (!path_.empty())
            relay.SetTrace(&trace_);
    }
    // True when the log was written or none was asked for, so callers need not test for --trace
    // themselves.
    bool Save() const {
        if (path_.empty())
            return true;
        if (int err = SaveFileContents(path_, trace_.Text()); err != 0) {
            std::fprintf(stderr, "tq7440-cli: cannot write %s: %s\n", path_.c_str(), std::strerror(err));
            return false;
        }
        return true;
    }

  private:
    std::string path_;
    TransferTrace trace_;
};

// The result column of a radio whose transfer a stop signal cut short.
constexpr const char* kStopped = "Stopped";

// The image a write sends: the file, decoded and encoded as the application does before a write.
std::unique_ptr<DecodedImage> LoadWriteSource(const std::string& path) {
    // Null means the load failed and the reason has been printed.
    auto source = std::make_unique<DecodedImage>();
    if (!LoadImage(path, source->image))
        return nullptr;
    source->eeprom.DecodeImage();
    // Writes the decoded model back into source->image. WriteVerb compares the radio with that
    // image, so it has to be in the form that is sent.
    source->eeprom.EncodeImage();
    return source;
}

// One radio's verified write, with the write backup it took.
WriteReport WriteOne(const LinkTarget& target, CRelay& relay, CEeprom& eeprom, const ProgressFn& progress,
                     BackupTaken& backup) {
    // The callback runs inside VerifiedWrite and stores its result through the reference. If the
    // write ends before calling it, backup keeps the empty state the caller gave it.
    return VerifiedWrite(relay, target.device, eeprom, progress, [&](const RadioImage& image) {
        backup = SaveBackupOrWarning(image, BackupKind::Write, target);
    });
}

// The message about the differing rows comes first, followed by one line for each difference.
std::vector<std::string> UnverifiedLines(const WriteReport& report) {
    std::vector<std::string> lines{UnverifiedMessage(report.differingRows)};
    for (const MemoryDifference& d : report.differences)
        lines.push_back(d.Text());
    return lines;
}

int FleetWrite(const LinkArgs& la, const DecodedImage& source) {
    // Runs WriteOne for each radio on RunFleet's threads. A job prints nothing itself: what it has
    // to say goes into the outcome, and RunFleet prints it after the progress lines are gone.
    return RunFleet(la.targets, kTransferProgressMaximum, true,
                    [&](const LinkTarget& target, const ProgressFn& bar) {
                        // WriteOne takes a model it may change, so each thread gets its own copy
                        // and the shared source is just read.
                        auto own = std::make_unique<DecodedImage>(source.image);
                        // Port, wrapper and relay are each built on the one before. Declared in
                        // this order, they are destroyed in reverse, the serial port last.
                        const auto comm = MakeSerialPort();
                        StoppablePort port(*comm);
                        CRelay relay(port);
                        BackupTaken backup;
                        WriteReport report = WriteOne(target, relay, own->eeprom, bar, backup);
                        // A radio that finished before the signal came keeps its "OK"; just a
                        // failed one counts as stopped.
                        const bool stopped = report.result != kResultOk && StopSignal() != 0;
                        RadioOutcome outcome;
                        outcome.code = report.result;
                        outcome.message = report.result == kResultOk ? "OK"
                                          : stopped                  ? kStopped
                                                                     : TransferMessage(report.result);
                        outcome.verified = report.verified();
                        if (!backup.warning.empty())
                            outcome.details.push_back("warning: " + backup.warning);
                        if (report.result != kResultOk) {
                            if (std::string detail = LinkDetail(report.result, target, relay);
                                !detail.empty() && !stopped)
                                outcome.details.push_back(detail);
                            // Said for a stopped radio too, unlike the link detail: its memory may
                            // now be part old and part new, and the backup path tells the user
                            // what to go back to.
                            if (report.started)
                                outcome.details.push_back(PartlyWrittenDetail(backup.path));
                        } else if (!report.verified()) {
                            std::vector<std::string> lines = UnverifiedLines(report);
                            outcome.details.insert(outcome.details.end(), lines.begin(), lines.end());
                        }
                        return outcome;
                    });
}

} // namespace

// Takes a single radio and needs -o. The order is: load the base, transfer, save the log, take a
// backup, write OUT. Status 2 is a wrong command line, 1 a failure, 128 plus the number a stop
// signal.
int ReadVerb(const Args& args) {
    auto la = ParseLinkArgs(args, true, true);
    if (!la || la->output.empty() || !la->positional.empty())
        return UsageError();
    const LinkTarget& target = la->targets.front();
    auto buffers = std::make_unique<ImageBuffers>();
    // The radio is read on top of this image. A base file replaces the default here, before the
    // port is used, so a bad base ends the verb without a transfer.
    buffers->image = DefaultImage();
    if (!la->base.empty() && !LoadImage(la->base, buffers->image))
        return 1;
    const auto comm = MakeSerialPort();
    StoppablePort port(*comm);
    CRelay relay(port);
    TraceFile trace(*la, "read");
    trace.Attach(relay);
    int code;
    {
        ProgressBar bar(kTransferProgressMaximum);
        // std::ref makes the transfer draw through this very bar. A copy would set its own drawn_
        // flag, and this one's destructor would not know there is a line to clear.
        code = ReadFromRadio(relay, target.device, *buffers, std::ref(bar));
    }
    // Saved before the outcome is looked at, so a stopped or failed read leaves its log as well.
    const bool traced = trace.Save();
    // Tested before the result code, so a stop is not reported as a link failure. OUT is left
    // untouched on this path.
    if (int sig = StopSignal())
        return 128 + sig;
    if (code != kResultOk) {
        PrintFailure(TransferMessage(code), LinkDetail(code, target, relay));
        return 1;
    }
    // Taken before OUT is written, so what was read can still be kept when the output path turns
    // out to be unwritable.
    if (BackupTaken backup = SaveBackupOrWarning(buffers->image, BackupKind::Read, target);
        !backup.warning.empty())
        PrintWarning(backup.warning);
    DataFileStatus status;
    if (!WriteDataFile(la->output, buffers->image, &status)) {
        std::fprintf(stderr, "%s %s\n", ShownName(la->output).c_str(), status.message().c_str());
        return 1;
    }
    // OUT is complete at this point, yet a log that was asked for and could not be written still
    // gives 1.
    return traced ? 0 : 1;
}

// Loads the file, then hands several radios to FleetWrite or serves a single one here: an optional
// read and comparison, the verified write, then the report. Status 3 means the write went through
// but the radio's contents did not verify.
int WriteVerb(const Args& args) {
    auto la = ParseLinkArgs(args, false, false, true, true);
    // --read-first, --dry-run and --trace deal with one radio's contents or log, so they are
    // refused when several are named.
    if (!la || la->positional.size() != 1 ||
        (la->targets.size() > 1 && (la->readFirst || la->dryRun || !la->trace.empty())))
        return UsageError();
    // Status 2 as for a usage error, but without the usage text, as the check has already named
    // the two ports.
    if (PortGivenTwice(la->targets))
        return 2;
    auto source = LoadWriteSource(la->positional[0]);
    if (!source)
        return 1;
    if (la->targets.size() > 1)
        return FleetWrite(*la, *source);
    const LinkTarget& target = la->targets.front();
    const auto comm = MakeSerialPort();
    StoppablePort port(*comm);
    CRelay relay(port);
    TraceFile trace(*la, "write");
    trace.Attach(relay);
    // Saved however the write ends: the log of a failed write is the one that is wanted.
    struct SaveAtEnd {
        const TraceFile& trace;
        // Declared after the log, so it is destroyed before it and covers every return from here
        // on.
        ~SaveAtEnd() { trace.Save(); }
    } saveAtEnd{trace};
    // Stays empty unless the radio is read first; the warning and partial write messages below
    // test for that.
    BackupTaken beforeWrite;
    if (la->readFirst || la->dryRun) {
        // What the write itself would refuse (the TQ-7440XE band) is refused before anything else.
        const int accepted = CheckBeforeWrite(relay, target.device, source->eeprom);
        if (int sig = StopSignal())
            return 128 + sig;
        if (accepted != kResultOk) {
            PrintFailure(TransferMessage(accepted), LinkDetail(accepted, target, relay));
            return 1;
        }
        ReadFirstResult first;
        {
            ProgressBar bar(kTransferProgressMaximum);
            first = ReadRadioFirst(relay, target.device, source->image, std::ref(bar));
        }
        if (int sig = StopSignal())
            return 128 + sig;
        if (first.result != kResultOk) {
            PrintFailure(TransferMessage(first.result), LinkDetail(first.result, target, relay));
            return 1;
        }
        // The radio's own contents, saved before anything is sent. The pointer may be followed
        // because the result was checked just above.
        beforeWrite = SaveBackupOrWarning(*first.radio, BackupKind::BeforeWrite, target);
        if (!beforeWrite.warning.empty())
            PrintWarning(beforeWrite.warning);
        // With nothing to change the verb ends here with success, and --read-first sends no write
        // either.
        if (WrittenRowsEqual(*first.radio, source->image))
            return WriteStdout(std::string(kRadioHoldsMemory) + '\n') ? 0 : 1;
        // The comparison is with what the radio would hold after the write, not with the file.
        // Differences in parts the write leaves alone are thus not announced as changes.
        auto after = std::make_unique<RadioImage>(ImageAfterWrite(*first.radio, source->image));
        // If the list of changes cannot be shown, the write does not go ahead.
        if (!WriteStdout(DifferencesText(CompareImages(*first.radio, *after))))
            return 1;
        // The radio has been read and the changes are printed; nothing has been written to it.
        if (la->dryRun)
            return 0;
    }
    BackupTaken written;
    WriteReport report;
    {
        ProgressBar bar(kTransferProgressMaximum);
        report = WriteOne(target, relay, source->eeprom, std::ref(bar), written);
    }
    // A folder that is not used is said once, not for each backup.
    if (!written.warning.empty() && written.warning != beforeWrite.warning)
        PrintWarning(written.warning);
    // Read once, so that the messages and the exit status below agree even if a signal arrives in
    // between.
    const int sig = StopSignal();
    if (report.result != kResultOk) {
        if (sig == 0)
            PrintFailure(TransferMessage(report.result), LinkDetail(report.result, target, relay));
        if (report.started) {
            // The copy made before the write is preferred; without --read-first it is the one the
            // write took itself.
            const std::string& backup = beforeWrite.path.empty() ? written.path : beforeWrite.path;
            std::fprintf(stderr, "%s\n", PartlyWrittenDetail(ShownName(backup)).c_str());
        }
        return sig ? 128 + sig : 1;
    }
    if (!report.verified()) {
        for (const std::string& line : UnverifiedLines(report))
            std::fprintf(stderr, "%s\n", line.c_str());
        // The differences are printed even after a stop, but the signal then decides the status
        // instead of 3.
        return sig ? 128 + sig : 3;
    }
    return sig ? 128 + sig : 0;
}

// Reads and summarizes the firmware file, then updates one radio here or several through RunFleet.
// The file is checked before any port is opened, so a refused file sends nothing.
int FlashVerb(const Args& args) {
    auto la = ParseLinkArgs(args, false, false, true, false, true);
    if (!la || la->positional.size() != 1 || (la->targets.size() > 1 && !la->trace.empty()))
        return UsageError();
    if (PortGivenTwice(la->targets))
        return 2;
    const std::string& file = la->positional[0];
    auto firmware = std::make_unique<FirmwareImage>();
    const FirmwareRead read = ReadFirmwareFile(file, *firmware);
    if (!read) {
        PrintFailure("File read error.", file + ": " + FirmwareRefusalText(read));
        return 1;
    }
    // What will be flashed, before anything is sent; --dry-run stops here, with no port opened.
    const std::string name = std::filesystem::path(file).filename().string();
    // A summary that cannot be printed ends the verb, so no radio is flashed without the user
    // being told with what.
    if (!WriteStdout(FirmwareSummaryText(name, SummarizeFirmware(read, *firmware))))
        return 1;
    if (la->dryRun)
        return 0;
    // Depends on the file's last block alone, so one figure serves every radio's progress line.
    const int maximum = FirmwareProgressMaximum(FindLastBlock(*firmware));
    // The threads share one firmware image by reference, while port and relay are built per radio.
    // The outcome's verified field keeps its default of true, so a flash does not end with status
    // 3.
    if (la->targets.size() > 1)
        return RunFleet(la->targets, maximum, false, [&](const LinkTarget& target, const ProgressFn& bar) {
            const auto comm = MakeSerialPort();
            StoppablePort port(*comm);
            CRelay relay(port);
            RadioOutcome outcome;
            bool started = false;
            // The update reports through started whether it had begun on the radio. That separates
            // a failure that changed nothing from one that needs the partly flashed message.
            outcome.code = UpdateFirmware(relay, target.device, *firmware, bar, &started);
            const bool stopped = outcome.code != kResultOk && StopSignal() != 0;
            outcome.message = outcome.code == kResultOk ? "OK"
                              : stopped                 ? kStopped
                                                        : FirmwareMessage(outcome.code);
            // Needs no test for success, as LinkDetail returns an empty string for codes it has no
            // detail for.
            if (std::string detail = LinkDetail(outcome.code, target, relay); !detail.empty() && !stopped)
                outcome.details.push_back(detail);
            if (outcome.code != kResultOk && started)
                outcome.details.push_back(kPartlyFlashed);
            return outcome;
        });
    const LinkTarget& target = la->targets.front();
    const auto comm = MakeSerialPort();
    StoppablePort port(*comm);
    CRelay relay(port);
    TraceFile trace(*la, "flash");
    trace.Attach(relay);
    int code;
    bool started = false;
    {
        ProgressBar bar(maximum);
        code = UpdateFirmware(relay, target.device, *firmware, std::ref(bar), &started);
    }
    // Comes before the checks below, so the log is written for a failed or stopped flash too.
    const bool traced = trace.Save();
    const int sig = StopSignal();
    if (code != kResultOk) {
        if (sig == 0)
            PrintFailure(FirmwareMessage(code), LinkDetail(code, target, relay));
        if (started)
            std::fprintf(stderr, "%s\n", kPartlyFlashed);
        return sig ? 128 + sig : 1;
    }
    // A stop signal decides first, then a log that could not be saved gives 1, and otherwise the
    // status is 0.
    return sig ? 128 + sig : traced ? 0 : 1;
}
