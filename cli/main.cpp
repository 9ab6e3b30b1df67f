// tq7440-cli: the radio's data files and transfers from a terminal.
#include "cli/verbs.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {
const Verb kVerbs[] = {
    {"new", "new OUT.dat                   write the built-in default image", NewVerb},
    {"dump", "dump FILE.dat                 print the channels and settings as JSON", DumpVerb},
    {"list", "list FILE.dat                 print the channel list, tab-separated", ListVerb},
    {"normalize", "normalize IN.dat OUT.dat      decode and encode IN, write OUT", NormalizeVerb},
    {"read",
     "read (--port N | --device PATH) [--base B.dat] -o OUT.dat\n"
     "                                read the radio into B (default image), write OUT",
     ReadVerb},
    {"write",
     "write (--port N | --device PATH) FILE.dat\n"
     "                                write FILE to the radio",
     WriteVerb},
    {"flash",
     "flash (--port N | --device PATH) FIRMWARE.hex\n"
     "                                load new firmware into the radio",
     FlashVerb},
    {"export-csv", "export-csv FILE.dat OUT.csv   write the memory channels in use as CSV", ExportCsvVerb},
    {"import-csv",
     "import-csv IN.csv BASE.dat OUT.dat [--replace]\n"
     "                                set BASE's channels from IN's rows (--replace: empty the rest)",
     ImportCsvVerb},
    {"load",
     "load FILE.json OUT.dat [--base B.dat]\n"
     "                                write dump's JSON onto B (default image)",
     LoadVerb},
    {"ports", "ports                         list the serial ports: COM name, device, name", PortsVerb},
};

void printUsage(std::FILE* out) {
    std::fprintf(out, "usage: tq7440-cli VERB ARGS...\n\nverbs:\n");
    for (const Verb& v : kVerbs)
        std::fprintf(out, "  %s\n", v.usage);
}
} // namespace

int UsageError() {
    printUsage(stderr);
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 2)
        return UsageError();
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
        std::strcmp(argv[1], "help") == 0) {
        printUsage(stdout);
        return 0;
    }
    Args args(argv + 2, argv + argc);
    for (const Verb& v : kVerbs)
        if (std::strcmp(argv[1], v.name) == 0)
            return v.run(args);
    std::fprintf(stderr, "tq7440-cli: unknown verb '%s'\n", argv[1]);
    return UsageError();
}
