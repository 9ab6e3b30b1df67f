// dump, list and normalize: data files through the codec.
#include "cli/verbs.h"
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "shell/column_text.h"
#include "shell/data_file.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

bool LoadImageFile(const std::string& path, RadioImage& image) {
    int readOnly = 0;
    DataFileStatus status;
    if (LoadDataFile(path, image, readOnly, &status))
        return true;
    std::fprintf(stderr, "tq7440-cli: %s %s\n", path.c_str(), status.message().c_str());
    return false;
}

int WriteImageFile(const std::string& path, const RadioImage& image) {
    DataFileStatus status;
    if (!WriteDataFile(path, image, &status)) {
        std::fprintf(stderr, "tq7440-cli: %s %s\n", path.c_str(), status.message().c_str());
        return 1;
    }
    return 0;
}

namespace {

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string jsonNumber(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Writes "key": value pairs separated by commas.
class JsonObject {
  public:
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonObject() { out_ += '}'; }
    void raw(const char* key, const std::string& value) {
        if (!first_)
            out_ += ", ";
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\": ";
        out_ += value;
    }
    void num(const char* key, long long v) { raw(key, std::to_string(v)); }
    void real(const char* key, double v) { raw(key, jsonNumber(v)); }
    void str(const char* key, std::string_view v) { raw(key, jsonString(v)); }

  private:
    std::string& out_;
    bool first_ = true;
};

void appendChannel(std::string& out, const CEeprom& e, int k) {
    const ChannelRecord& c = e.channels[k];
    JsonObject o(out);
    o.num("index", k);
    o.str("label", ChannelLabel(k));
    o.num("invalid", c.invalid);
    o.str("name", c.nameView());
    o.real("frequency", c.frequency);
    o.num("power", c.power);
    o.real("offset", c.offset);
    o.num("offsetShift", c.offsetShift);
    o.num("step", c.step);
    o.num("squelchType", c.squelchType);
    o.num("tone", c.tone);
    o.num("tsq", c.tsq);
    o.num("dcs", c.dcs);
    o.num("bclo", c.bclo);
    o.num("toneCall", c.toneCall);
    o.num("bandwidth", c.bandwidth);
    o.num("skip", c.skip);
    o.num("reverse", c.reverse);
    o.num("twoTone", c.twoTone);
    o.num("twoToneBank", c.twoToneBank);
    o.num("rxSystem", c.rxSystem);
    o.num("txType", c.txType);
}

void appendSettings(std::string& out, const SettingsBlock& s) {
    JsonObject o(out);
    o.num("autoDialSelect", s.autoDialSelect);
    o.num("dtmfTxSpeed", s.dtmfTxSpeed);
    o.num("dtmfPauseTime", s.dtmfPauseTime);
    o.num("dtmfMonitor", s.dtmfMonitor);
    std::string memories = "[";
    for (int k = 0; k < kAutoDialCount; ++k)
        memories += (k ? ", " : "") + jsonString(s.autoDialMemory(k));
    o.raw("autoDialMemories", memories + "]");
    o.num("opaque080", s.opaque080);
    o.num("opaque082", s.opaque082);
    o.num("opaque083", s.opaque083);
    o.num("opaque084", s.opaque084);
    o.num("vfoUpperLimit", s.vfoUpperLimit);
    o.num("vfoLowerLimit", s.vfoLowerLimit);
    o.num("vfoStep", s.vfoStep);
    o.num("toneDefault", s.toneDefault);
    o.num("ctcssDefault", s.ctcssDefault);
    o.num("dcsDefault", s.dcsDefault);
    o.num("memoryDisplay", s.memoryDisplay);
    o.num("beep", s.beep);
    o.num("lamp", s.lamp);
    o.num("autoBacklight", s.autoBacklight);
    o.num("totTimer", s.totTimer);
    o.num("totPenalty", s.totPenalty);
    o.num("autoPowerOff", s.autoPowerOff);
    o.num("powerOnMessageMode", s.powerOnMessageMode);
    o.str("powerOnMessage", s.powerOnMessageView());
    o.num("sMeterSquelch", s.sMeterSquelch);
    o.num("squelchHangTime", s.squelchHangTime);
    o.num("beatShift", s.beatShift);
    o.num("tuningControl", s.tuningControl);
    o.num("scanType", s.scanType);
    o.num("scanStopTimeTimer", s.scanStopTimeTimer);
    o.num("scanStopTimeBusy", s.scanStopTimeBusy);
    o.num("ctcScanSpeed", s.ctcScanSpeed);
    o.num("dcsScanSpeed", s.dcsScanSpeed);
    o.num("priorityScan", s.priorityScan);
    o.num("saveScanType", s.saveScanType);
    o.num("groupScanStep", s.groupScanStep);
    o.num("startupMode", s.startupMode);
    o.num("startupChannelDisplay", s.startupChannelDisplay);
    o.num("modeLockOff", s.modeLockOff);
    o.num("startupChannel", s.startupChannel);
    o.num("keyLock", s.keyLock);
    o.num("squelchLevel", s.squelchLevel);
    o.num("sMeterSquelchLevel", s.sMeterSquelchLevel);
    o.num("opaque031", s.opaque031);
    o.num("allReset", s.allReset);
    o.num("systemReset", s.systemReset);
    o.num("opaque363", s.opaque363);
    o.num("opaque368", s.opaque368);
    o.num("callChannelOn", s.callChannelOn);
    std::string opaque = "[";
    for (std::size_t i = 0; i < s.opaque370.size(); ++i)
        opaque += (i ? ", " : "") + std::to_string(s.opaque370[i]);
    o.raw("opaque370", opaque + "]");
    std::string banks = "[";
    for (int k = 0; k < kTwoToneBankCount; ++k) {
        const TwoToneBank& b = s.twoToneBanks[k];
        banks += (k ? ", " : "") + std::string("{\"type\": ") + std::to_string(b.type) + ", \"tones\": [";
        for (int t = 0; t < 4; ++t)
            banks += (t ? ", " : "") + std::to_string(b.tones[t]);
        banks += "]}";
    }
    o.raw("twoToneBanks", banks + "]");
    o.num("opaque040", s.opaque040);
}

// A data file's image and its decoded model.
struct DecodedFile {
    RadioImage image;
    CEeprom eeprom{image};
};

std::unique_ptr<DecodedFile> loadDecoded(const std::string& path) {
    auto file = std::make_unique<DecodedFile>();
    if (!LoadImageFile(path, file->image))
        return nullptr;
    file->eeprom.DecodeImage();
    return file;
}

bool writeStdout(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}
} // namespace

int DumpVerb(const Args& args) {
    if (args.size() != 1)
        return UsageError();
    auto file = loadDecoded(args[0]);
    if (!file)
        return 1;
    CEeprom& eeprom = file->eeprom;
    std::string out = "{\"channels\": [\n";
    for (int k = 0; k < kChannelCount; ++k) {
        out += "  ";
        appendChannel(out, eeprom, k);
        out += k + 1 < kChannelCount ? ",\n" : "\n";
    }
    out += "], \"settings\": ";
    appendSettings(out, eeprom.settings);
    out += "}\n";
    return writeStdout(out) ? 0 : 1;
}

int ListVerb(const Args& args) {
    if (args.size() != 1)
        return UsageError();
    auto file = loadDecoded(args[0]);
    if (!file)
        return 1;
    CEeprom& eeprom = file->eeprom;
    std::string out;
    for (int row = 0; row < kChannelCount; ++row) {
        ChannelRowTexts texts = ChannelRowText(eeprom, row);
        for (int c = 0; c < kColumnCount; ++c) {
            out += texts[c];
            out += c + 1 < kColumnCount ? '\t' : '\n';
        }
    }
    return writeStdout(out) ? 0 : 1;
}

int NewVerb(const Args& args) {
    if (args.size() != 1)
        return UsageError();
    return WriteImageFile(args[0], DefaultImage());
}

int NormalizeVerb(const Args& args) {
    if (args.size() != 2)
        return UsageError();
    auto file = loadDecoded(args[0]);
    if (!file)
        return 1;
    CEeprom& eeprom = file->eeprom;
    eeprom.EncodeImage();
    return WriteImageFile(args[1], file->image);
}
