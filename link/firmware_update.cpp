/*
 * Flashes a firmware image through a relay and turns result codes into messages. UpdateFirmware
 * holds the port open around UpdateSequence, which returns at the first failing exchange, so the
 * port is closed on that path too. Both report through one progress callback, which may be empty.
 */
#include "link/firmware_update.h"
#include "link/block_phase_priority.h"

namespace {

void Report(const ProgressFn& progress, int position) {
    if (progress)
        progress(position);
}

int UpdateSequence(CRelay& relay, const FirmwareImage& image, const ProgressFn& progress, bool& started) {
    const int lastBlock = FindLastBlock(image);
    // Each block reports the counter before raising it: with last block 63, the 64 blocks report 1
    // to 64 and the end phase 65, which is FirmwareProgressMaximum(63).
    int counter = 1;
    Report(progress, counter);
    if (int r = relay.SendUpdateCommand(false); r != kResultOk)
        return r;
    started = true;
    {
        // The scope destroys this before the end command goes out, and also when a block fails.
        BlockPhasePriority priority;
        for (int block : FirmwareBlockOrder(lastBlock)) {
            if (int r = relay.SendFirmwareBlock(image, block); r != kResultOk)
                return r;
            Report(progress, counter++);
        }
    }
    Report(progress, counter);
    return relay.SendUpdateCommand(true);
}

} // namespace

int UpdateFirmware(CRelay& relay, const std::string& device, const FirmwareImage& image,
                   const ProgressFn& progress, bool* started) {
    bool begun = false;
    // This return leaves *started unwritten, so the caller must initialise it.
    if (!relay.OpenPort(device))
        return kResultOpenError;
    int result = UpdateSequence(relay, image, progress, begun);
    if (started)
        *started = begun;
    relay.ClosePort();
    Report(progress, 0);
    return result;
}

int FirmwareProgressMaximum(int lastBlock) {
    return static_cast<int>(FirmwareBlockOrder(lastBlock).size()) + 1;
}

const char* FirmwareMessage(int code) {
    switch (code) {
    case kResultOk:
        return "Update Software OK";
    case kResultOpenError:
        return "Comm Open Error";
    case kResultBadStatus:
        return "Comm Data Error";
    case kResultNoReply:
        return "Comm Timeout Error";
    default:
        return "Comm Error";
    }
}
