/*
 * Wraps the radio transfers so that a caller can tell what a write did or would do. VerifiedWrite
 * keeps the image as sent and compares it with the echoed one afterwards. ReadRadioFirst fetches
 * the radio's memory beforehand, and the row helpers predict or compare the outcome over the
 * written rows only.
 */
#include "link/verified_write.h"

#include "memory/memory_map.h"

#include <algorithm>

WriteReport VerifiedWrite(CRelay& relay, const std::string& device, CEeprom& eeprom,
                          const ProgressFn& progress, const BeforeFirstRowFn& beforeFirstRow) {
    WriteReport report;
    auto sent = std::make_unique<RadioImage>();
    // The copy is taken in this callback because the transfer puts the echoed rows into the
    // eeprom's own image, which would leave nothing to compare them with.
    report.result = WriteToRadio(relay, device, eeprom, progress, [&](const RadioImage& image) {
        *sent = image;
        report.started = true;
        if (beforeFirstRow)
            beforeFirstRow(image);
    });
    // After a failure differingRows stays 0 though nothing was compared, which is why verified()
    // tests the result too.
    if (report.result == kResultOk) {
        report.differingRows = DifferingRowCount(*sent, eeprom.image());
        if (report.differingRows > 0)
            report.differences = CompareImages(*sent, eeprom.image());
    }
    return report;
}

std::string UnverifiedMessage(int differingRows) {
    return "The radio stored " + std::to_string(differingRows) + (differingRows == 1 ? " row" : " rows") +
           " differently from what was sent.";
}

std::string PartlyWrittenDetail(const std::string& backupPath) {
    std::string text = "The radio now holds a partly written memory. Writing again";
    if (!backupPath.empty())
        text += ", or writing the backup " + backupPath + ',';
    return text + " restores it.";
}

RadioImage ImageAfterWrite(const RadioImage& radio, const RadioImage& toWrite) {
    RadioImage out = radio;
    for (std::size_t row = 0; row < kRadioRowCount; ++row)
        if (rows::isWritten(row))
            std::ranges::copy(imageRow(toWrite, row), imageRow(out, row).begin());
    return out;
}

bool WrittenRowsEqual(const RadioImage& a, const RadioImage& b) {
    for (std::size_t row = 0; row < kRadioRowCount; ++row)
        if (rows::isWritten(row) && !std::ranges::equal(imageRow(a, row), imageRow(b, row)))
            return false;
    return true;
}

ReadFirstResult ReadRadioFirst(CRelay& relay, const std::string& device, const RadioImage& toWrite,
                               const ProgressFn& progress) {
    auto buffers = std::make_unique<ImageBuffers>();
    buffers->image = toWrite;
    ReadFirstResult out;
    out.result = ReadFromRadio(relay, device, *buffers, progress);
    // On a failed read the radio pointer stays null.
    if (out.result == kResultOk)
        out.radio = std::make_unique<RadioImage>(buffers->image);
    return out;
}
