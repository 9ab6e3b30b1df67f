// read, write, flash and ports: the radio transfers from a terminal, through the same calls the
// application's windows use.
#include "cli/stop_signals.h"
#include "cli/verbs.h"
#include "link/comm.h"
#include "link/firmware_update.h"
#include "link/ports.h"
#include "link/transfers.h"
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "shell/config_location.h"
#include "shell/data_file.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

struct LinkArgs {
    std::string device;
    std::string portName; // "COM3", or the device path given
    std::string base;
    std::string output;
    std::vector<std::string> positional;
};

// A COM number as the user writes it: decimal digits, 1 to 256.
std::optional<unsigned> ComNumberArgument(const std::string& text) {
    constexpr unsigned kHighestCom = 256;
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    unsigned n = static_cast<unsigned>(std::stoul(text));
    if (n < 1 || n > kHighestCom)
        return std::nullopt;
    return n;
}

// Parses --port N | --device PATH and the verb's own options; nullopt on a wrong command line.
std::optional<LinkArgs> ParseLinkArgs(const Args& args, bool takesBase, bool takesOutput) {
    LinkArgs la;
    bool havePort = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasFile = i + 1 < args.size() && IsFileName(args[i + 1]);
        if (optionsEnded) {
            la.positional.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--port" && i + 1 < args.size() && !havePort) {
            auto com = ComNumberArgument(args[++i]);
            if (!com)
                return std::nullopt;
            la.portName = "COM" + std::to_string(*com);
            la.device = ComPortDevice(*com, ConfigDirectory());
            havePort = true;
        } else if (a == "--device" && hasFile && !havePort) {
            la.device = la.portName = args[++i];
            havePort = true;
        } else if (a == "--base" && hasFile && takesBase) {
            la.base = args[++i];
        } else if (a == "-o" && hasFile && takesOutput) {
            la.output = args[++i];
        } else if (!IsFileName(a)) {
            return std::nullopt;
        } else {
            la.positional.push_back(a);
        }
    }
    if (!havePort)
        return std::nullopt;
    return la;
}

// A one-line bar on stderr while it is a terminal; redrawn only when the shown figure changes.
class ProgressBar {
  public:
    explicit ProgressBar(int maximum)
        : maximum_(maximum > 0 ? maximum : 1), enabled_(isatty(STDERR_FILENO)) {}
    ~ProgressBar() {
        if (drawn_)
            std::fputs("\r\033[K", stderr);
    }
    void operator()(int position) {
        if (!enabled_ || position <= 0)
            return;
        int percent = position * 100 / maximum_;
        if (percent == shown_)
            return;
        shown_ = percent;
        constexpr int kWidth = 40;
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

void PrintFailure(const char* message, const std::string& detail) {
    std::fprintf(stderr, "%s\n", message);
    if (!detail.empty())
        std::fprintf(stderr, "%s\n", detail.c_str());
}

// The detail line under a link failure: what went wrong with which device.
std::string LinkDetail(int code, const LinkArgs& la, const CRelay& relay) {
    if (code == kResultOpenError) {
        if (la.device.empty())
            return la.portName + ": no device has this COM number";
        return OpenFailureDetail(la.device, relay.LastOpenError());
    }
    if (code == kResultNoReply)
        return la.device + ": no reply from the radio";
    if (code == kResultLineError)
        return la.device + ": line error";
    return {};
}

bool LoadImage(const std::string& path, RadioImage& image) {
    int readOnly = 0;
    DataFileStatus status;
    if (LoadDataFile(path, image, readOnly, &status))
        return true;
    std::fprintf(stderr, "File Read Error\n%s %s\n", path.c_str(), status.message().c_str());
    return false;
}

} // namespace

int ReadVerb(const Args& args) {
    auto la = ParseLinkArgs(args, true, true);
    if (!la || la->output.empty() || !la->positional.empty())
        return UsageError();
    auto buffers = std::make_unique<ImageBuffers>();
    buffers->image = DefaultImage();
    if (!la->base.empty() && !LoadImage(la->base, buffers->image))
        return 1;
    CComm comm;
    StoppablePort port(comm);
    CRelay relay(port);
    int code;
    {
        ProgressBar bar(kTransferProgressMaximum);
        code = ReadFromRadio(relay, la->device, *buffers, std::ref(bar));
    }
    if (int sig = StopSignal())
        return 128 + sig;
    if (code != kResultOk) {
        PrintFailure(TransferMessage(code), LinkDetail(code, *la, relay));
        return 1;
    }
    DataFileStatus status;
    if (!WriteDataFile(la->output, buffers->image, &status)) {
        std::fprintf(stderr, "%s %s\n", la->output.c_str(), status.message().c_str());
        return 1;
    }
    return 0;
}

int WriteVerb(const Args& args) {
    auto la = ParseLinkArgs(args, false, false);
    if (!la || la->positional.size() != 1)
        return UsageError();
    auto image = std::make_unique<RadioImage>();
    if (!LoadImage(la->positional[0], *image))
        return 1;
    auto eeprom = std::make_unique<CEeprom>(*image);
    eeprom->DecodeImage();
    eeprom->EncodeImage();
    CComm comm;
    StoppablePort port(comm);
    CRelay relay(port);
    int code;
    {
        ProgressBar bar(kTransferProgressMaximum);
        code = WriteToRadio(relay, la->device, *eeprom, std::ref(bar));
    }
    if (int sig = StopSignal())
        return 128 + sig;
    if (code != kResultOk) {
        PrintFailure(TransferMessage(code), LinkDetail(code, *la, relay));
        return 1;
    }
    return 0;
}

int FlashVerb(const Args& args) {
    auto la = ParseLinkArgs(args, false, false);
    if (!la || la->positional.size() != 1)
        return UsageError();
    auto firmware = std::make_unique<FirmwareImage>();
    if (!ReadFirmwareFile(la->positional[0], *firmware)) {
        PrintFailure("File read error.", la->positional[0]);
        return 1;
    }
    CComm comm;
    StoppablePort port(comm);
    CRelay relay(port);
    int code;
    {
        ProgressBar bar(FirmwareProgressMaximum(FindLastBlock(*firmware)));
        code = UpdateFirmware(relay, la->device, *firmware, std::ref(bar));
    }
    if (int sig = StopSignal())
        return 128 + sig;
    if (code != kResultOk) {
        PrintFailure(FirmwareMessage(code), LinkDetail(code, *la, relay));
        return 1;
    }
    return 0;
}

int PortsVerb(const Args& args) {
    if (!args.empty())
        return UsageError();
    std::string out;
    for (const PortInfo& p : DiscoverPorts())
        out += "COM" + std::to_string(p.comNumber) + "\t" + p.devicePath + "\t" + p.friendlyName + "\n";
    return WriteStdout(out) ? 0 : 1;
}
