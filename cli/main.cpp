// tq7440-cli: the radio's data files and transfers from a terminal.
#include "cli/command_line.h"
#include "cli/stop_signals.h"
#include "cli/verbs.h"
#include "shell/version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {
// Both the help text and the lookup in main come from this table, and help keeps its order. The
// trailing true on read, write and flash makes main call WatchStopSignals before running the verb.
// Continuation lines carry their full indent, since printUsage indents just the first line of an
// entry.
const Verb kVerbs[] = {
    {"new", "new OUT.dat                   write the built-in default image", NewVerb},
    {"dump", "dump FILE.dat                 print the channels and settings as JSON", DumpVerb},
    {"list", "list FILE.dat                 print the channel list, tab-separated", ListVerb},
    {"normalize", "normalize IN.dat OUT.dat      decode and encode IN, write OUT", NormalizeVerb},
    {"read",
     "read (--port N | --device PATH) [--base B.dat] [--trace LOG] -o OUT.dat\n"
     "                                read the radio into B (default image), write OUT",
     ReadVerb, true},
    {"write",
     "write (--port N | --device PATH)... [--read-first | --dry-run] [--trace LOG] FILE.dat\n"
     "                                write FILE to the radio(s) and verify what they stored;\n"
     "                                --read-first shows what will change, --dry-run only that",
     WriteVerb, true},
    {"flash",
     "flash (--port N | --device PATH)... [--dry-run] [--trace LOG] FIRMWARE.hex\n"
     "                                print what will be flashed, then load it into the radio;\n"
     "                                --dry-run only prints it (no port is opened)\n"
     "                                (--trace LOG: every frame of one radio's transfer to LOG)",
     FlashVerb, true},
    {"diff", "diff A.dat B.dat              print what differs from A to B (status 0 same, 1 differ)",
     DiffVerb},
    {"backups", "backups                       list the automatic backups, newest first", BackupsVerb},
    {"export-csv", "export-csv FILE.dat OUT.csv   write the memory channels in use as CSV", ExportCsvVerb},
    {"import-csv",
     "import-csv IN.csv BASE.dat OUT.dat [--replace]\n"
     "                                set BASE's channels from IN's rows (--replace: empty the rest)",
     ImportCsvVerb},
    {"load",
     "load FILE.json OUT.dat [--base B.dat]\n"
     "                                write dump's JSON onto B (default image)",
     LoadVerb},
    {"ports",
     "ports [--json]                list the serial ports: COM name, device, name and details\n"
     "                                (--json: every detail of each port as JSON)",
     PortsVerb},
};

// The stream is the caller's choice: stdout when help was asked for, stderr after a mistake, so
// that piped output stays free of usage text.
void printUsage(std::FILE* out) {
    std::fprintf(out, "usage: tq7440-cli VERB ARGS...\n       tq7440-cli --version\n\nverbs:\n");
    for (const Verb& v : kVerbs)
        std::fprintf(out, "  %s\n", v.usage);
}
} // namespace

// Returns the status for a wrong command line, which lets a verb end with "return UsageError()".
int UsageError() {
    printUsage(stderr);
    return 2;
}

// A lone "-" and an empty string are refused too. A name that starts with '-' can be given after
// "--" or as "./-x.dat".
bool IsFileName(const std::string& arg) {
    return !arg.empty() && arg[0] != '-';
}

// For verbs without options: anything that looks like one gives nullopt. An empty list is a valid
// result, so callers check the count themselves. "a.dat -- -b.dat" gives "a.dat" and "-b.dat".
std::optional<Args> FileOperands(const Args& args) {
    Args operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") {
            // What follows the first "--" is taken unchecked, including a second "--".
            operands.insert(operands.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            break;
        }
        if (!IsFileName(args[i]))
            return std::nullopt;
        operands.push_back(args[i]);
    }
    return operands;
}

bool WriteStdout(const std::string& text) {
    // Cleared so that an older error is not blamed for this failure. If the failing call sets
    // none, the message falls back to EIO.
    errno = 0;
    // The flush belongs to the test: output is buffered, so a full disk may show up just here and
    // would otherwise end in status 0.
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return true;
    std::fprintf(stderr, "tq7440-cli: cannot write to standard output: %s\n",
                 std::strerror(errno ? errno : EIO));
    return false;
}

int main(int argc, char** argv) {
    // Comes first, before anything is read from or written to the standard streams.
    UseBinaryStreams();
    const Args line = CommandLineArguments(argc, argv);
    if (line.size() < 2)
        return UsageError();
    const std::string& verb = line[1];
    if (verb == "--help" || verb == "-h" || verb == "help") {
        printUsage(stdout);
        return 0;
    }
    if (verb == "--version") {
        std::printf("tq7440-cli %s\n", ProgramVersion());
        return 0;
    }
    // Element 0 is the program and 1 the verb, so a verb sees just its own arguments; the size
    // check above makes the offset of 2 valid.
    Args args(line.begin() + 2, line.end());
    // Has to precede the verb, since StopSignal is asked for the result during and after its run.
    InstallStopSignals();
    for (const Verb& v : kVerbs) {
        if (verb == v.name) {
            if (v.watchesStop)
                WatchStopSignals();
            int status = v.run(args);
            // A file being written when the signal came has been finished, never left half.
            int sig = StopSignal();
            // The signal replaces whatever status the verb returned, even 0: SIGTERM, signal 15,
            // gives 143.
            return sig ? 128 + sig : status;
        }
    }
    std::fprintf(stderr, "tq7440-cli: unknown verb '%s'\n", verb.c_str());
    return UsageError();
}
