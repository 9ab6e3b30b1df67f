#pragma once
// Shared by the link windows' Qt tests: a private configuration folder that the simulated radio
// registers its COM number in, and a port that records every request written to the radio.
#include "link/comm_posix.h"
#include "link/sim_process.h"
#include "link/transport.h"
#include "shell/ui/app_test_support.h"

#include <QDir>
#include <QList>
#include <QProgressBar>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

// TQ7440_CONFIG_DIR and TQ7440_DATA_DIR (the backups) point at `folder` for as long as this lives.
struct ConfigFolder {
    TestFolder folder;
    ConfigFolder() {
        qputenv("TQ7440_CONFIG_DIR", folder.dir.path().toLocal8Bit());
        qputenv("TQ7440_DATA_DIR", folder.dir.path().toLocal8Bit());
    }
    ~ConfigFolder() {
        qunsetenv("TQ7440_CONFIG_DIR");
        qunsetenv("TQ7440_DATA_DIR");
    }
    std::string Path(const QString& name) const { return folder.Path(name); }
};

// Notes where `bar` stands each time a message box appears.
class ProgressNotingPrompts : public ScriptedPrompts {
  public:
    const QProgressBar* bar = nullptr;
    QList<int> barAtMessage;

    void Information(QWidget* parent, const QString& text, const QString& title = kMessageTitle) override {
        Note();
        ScriptedPrompts::Information(parent, text, title);
    }
    void Error(QWidget* parent, const QString& text, const QString& detail = {},
               const QString& title = kErrorTitle) override {
        Note();
        ScriptedPrompts::Error(parent, text, detail, title);
    }

  private:
    void Note() { barAtMessage << (bar ? bar->value() : -1); }
};

// tq7440-radio-sim registered as COM`com` in the current configuration folder.
inline std::unique_ptr<SimProcess> StartSim(int com, std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--com", std::to_string(com)});
    auto sim = std::make_unique<SimProcess>(std::move(args));
    if (!sim->running() || sim->pty().empty())
        qFatal("tq7440-radio-sim did not start");
    return sim;
}

// The real termios port, with every request that goes out kept for the test to look at.
class RecordingPort : public SerialTransport {
  public:
    std::vector<std::vector<std::uint8_t>> written;

    bool Open(const std::string& device) override { return port_.Open(device); }
    void Close() override { port_.Close(); }
    bool IsOpen() const override { return port_.IsOpen(); }
    int LastOpenError() const override { return port_.LastOpenError(); }
    void Write(std::span<const std::uint8_t> bytes) override {
        written.emplace_back(bytes.begin(), bytes.end());
        port_.Write(bytes);
    }
    std::size_t InputCount() override { return port_.InputCount(); }
    WaitResult WaitInput(std::chrono::steady_clock::time_point deadline) override {
        return port_.WaitInput(deadline);
    }
    bool LineError() override { return port_.LineError(); }
    bool ReadByte(std::uint8_t& byte) override { return port_.ReadByte(byte); }
    void PurgeInput() override { port_.PurgeInput(); }
    void PurgeOutput() override { port_.PurgeOutput(); }

    // True when a request with this lead byte and first body character went out.
    bool Sent(std::uint8_t lead, char first) const {
        for (const auto& frame : written)
            if (frame.size() > 1 && frame[0] == lead && frame[1] == static_cast<std::uint8_t>(first))
                return true;
        return false;
    }

  private:
    CComm port_;
};
