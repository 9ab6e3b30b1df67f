/*
 * Runs the fixed row and command sequences of a read and a write over a CRelay. The public calls
 * own the port: they open it, hand over to a sequence helper and close it whatever the helper
 * returns. Each helper stops at the first failing exchange and passes its code up unchanged, so
 * the caller sees the code of the step that failed. WriteChecks is shared by the real write and by
 * the check made ahead of it, which keeps their refusals alike.
 */
#include "link/transfers.h"

namespace {

constexpr int kLastRadioRow = static_cast<int>(kRadioRowCount) - 1;

void Report(const ProgressFn& progress, int position) {
    if (progress)
        progress(position);
}

int ReadRows(CRelay& relay, RadioImage& image, const ProgressFn& progress) {
    for (int row = 1; row <= kLastRadioRow; ++row) {
        if (row == 16)
            row = 32; // rows 16..31 are not the radio's to give
        // The jump comes before the report, so the position goes from 15 straight to 32. The
        // skipped rows keep what the image already held.
        Report(progress, row);
        if (int r = relay.ReadRow(image, row); r != kResultOk)
            return r;
    }
    return kResultOk;
}

// Status query, edition query and the band check of the restricted edition.
int WriteChecks(CRelay& relay, CEeprom& eeprom) {
    // Only 132 and 133 let the write go on. Another answer is itself the error code; SendCommand
    // never returns 0, so a refusal can't pass for success.
    int status = relay.SendCommand(kStatusQuery);
    if (status != kResultStatusBase + 4 && status != kResultStatusBase + 5)
        return status;
    const bool exempt = status == kResultStatusBase + 5;
    int edition = relay.SendCommand(kEditionQuery);
    if (edition < kResultStatusBase + 6 || edition > kResultStatusBase + 9)
        return edition;
    // With edition 136, status 132 runs the band check and status 133 skips it. Editions 134, 135
    // and 137 go on without it.
    if (edition == kResultStatusBase + 8 && !exempt && !eeprom.CheckRestrictedBand())
        return kResultBandError;
    return kResultOk;
}

int WriteSequence(CRelay& relay, CEeprom& eeprom, const ProgressFn& progress,
                  const BeforeFirstRowFn& beforeFirstRow) {
    if (int r = WriteChecks(relay, eeprom); r != kResultOk)
        return r;
    // Codes below 128 are failures of the link itself; a status digit in the answer lets the
    // sequence continue.
    if (int r = relay.SendCommand(kStartCommand); r < kResultStatusBase)
        return r;
    // This has to come before the loop: WriteRow stores the radio's echo over each row, so a later
    // call would no longer see the image as it was about to be sent.
    if (beforeFirstRow)
        beforeFirstRow(eeprom.image());
    // The progress shows the counter before it skips to the next written row: 1, 4, 9..15, 16, 33...
    for (int k = 1; k <= kLastRadioRow; ++k) {
        // The branches below move the loop counter itself: 1 is reported and row 3 written, 4 is
        // reported and row 8 written, 16 is reported and row 32 written. The loop then carries on
        // from the row written.
        Report(progress, k);
        if (k <= 3)
            k = 3;
        else if (k >= 4 && k <= 8)
            k = 8;
        else if (k >= 16 && k <= 32)
            k = 32;
        // A failure here leaves at once, without the end command, and the radio keeps the rows it
        // has already taken.
        if (int r = relay.WriteRow(eeprom.image(), k); r != kResultOk)
            return r;
    }
    if (int r = relay.SendCommand(kEndCommand); r < kResultStatusBase)
        return r;
    return kResultOk;
}

} // namespace

int ReadFromRadio(CRelay& relay, const std::string& device, ImageBuffers& buffers,
                  const ProgressFn& progress) {
    // Taken before the port is opened, because the restore below also runs when opening fails.
    buffers.takeBackup();
    int result = kResultOpenError;
    if (relay.OpenPort(device)) {
        result = ReadRows(relay, buffers.image, progress);
        relay.ClosePort();
    }
    Report(progress, 0);
    if (result != kResultOk)
        buffers.restoreBackup();
    return result;
}

int WriteToRadio(CRelay& relay, const std::string& device, CEeprom& eeprom, const ProgressFn& progress,
                 const BeforeFirstRowFn& beforeFirstRow) {
    if (!relay.OpenPort(device)) {
        Report(progress, 0);
        return kResultOpenError;
    }
    // Unlike a read, a failed write does not restore the image: rows echoed before the failure
    // stay in it.
    int result = WriteSequence(relay, eeprom, progress, beforeFirstRow);
    relay.ClosePort();
    Report(progress, 0);
    return result;
}

int CheckBeforeWrite(CRelay& relay, const std::string& device, CEeprom& eeprom) {
    if (!relay.OpenPort(device))
        return kResultOpenError;
    const int result = WriteChecks(relay, eeprom);
    relay.ClosePort();
    return result;
}

// Codes from 128 up are status digits, so digit 1 gives 129. Codes without a case, such as 4, fall
// to the default, and so does 0: test for success before asking for a text.
const char* TransferMessage(int code) {
    switch (code) {
    case 1:
        return "Comm Error";
    case 2:
        return "Comm Timeout Error";
    case 16:
        return "Comm Open Error";
    case 129:
        return "Start Command Error";
    case 131:
        return "End Command Error";
    case 133:
        return "Abnormality of the expansion port";
    case 144:
        return "Model types are different to Radio";
    case 145:
        return "Model Type Error";
    case 146:
        return "It is not 6 characters";
    case 147:
        return "EEPROM Data Writing Error";
    case 148:
        return "File Read Error";
    case 149:
        return "Frequency is not appropriate\nTQ-7440XE : 144MHz - 146MHz";
    default:
        return "Data Error";
    }
}
