/*
 * Lays out the image as byte offsets from its start, grouped in rows of 16 bytes, so that an
 * offset divided by 16 is the row number the link works with. Single settings sit at fixed
 * offsets, while repeated blocks are given as a start and a size and are reached by multiplying
 * the size by the index. The two row tests decide which rows travel from and to the radio, so a
 * byte in a row they leave out can change in the image only.
 */
#pragma once
// Addresses of the radio memory image that the codecs and the link use.
#include <cstddef>

namespace mm {
// Settings bytes, row 3
inline constexpr std::size_t kOpaque031 = 0x0031;
inline constexpr std::size_t kStartupChannelDisplay = 0x0032;
inline constexpr std::size_t kModeLockOff = 0x0033;
inline constexpr std::size_t kAllReset = 0x0034;
inline constexpr std::size_t kSystemReset = 0x0035;
// row 4 (read from the radio, never written to it)
inline constexpr std::size_t kOpaque040 = 0x0040;
// row 8
inline constexpr std::size_t kOpaque080 = 0x0080;
inline constexpr std::size_t kOpaque082 = 0x0082;
inline constexpr std::size_t kOpaque083 = 0x0083;
inline constexpr std::size_t kOpaque084 = 0x0084;
// rows 32-33
inline constexpr std::size_t kVfoStep = 0x0200;
inline constexpr std::size_t kMemoryDisplay = 0x0201;
inline constexpr std::size_t kBeep = 0x0202;
inline constexpr std::size_t kLamp = 0x0203;
inline constexpr std::size_t kAutoBacklight = 0x0204;
inline constexpr std::size_t kTotTimer = 0x0205;
inline constexpr std::size_t kTotPenalty = 0x0206;
inline constexpr std::size_t kAutoPowerOff = 0x0207;
inline constexpr std::size_t kPowerOnMessageMode = 0x0208;
inline constexpr std::size_t kVfoUpperLimit = 0x0209;
inline constexpr std::size_t kVfoLowerLimit = 0x020A;
inline constexpr std::size_t kToneDefault = 0x020B;
inline constexpr std::size_t kCtcssDefault = 0x020C;
inline constexpr std::size_t kDcsDefault = 0x020D;
inline constexpr std::size_t kDtmfTxSpeed = 0x020E;
inline constexpr std::size_t kDtmfPauseTime = 0x020F;
inline constexpr std::size_t kDtmfMonitor = 0x0210;
inline constexpr std::size_t kScanType = 0x0211;
inline constexpr std::size_t kScanStopTimeTimer = 0x0212;
inline constexpr std::size_t kScanStopTimeBusy = 0x0213;
inline constexpr std::size_t kCtcScanSpeed = 0x0214;
inline constexpr std::size_t kDcsScanSpeed = 0x0215;
inline constexpr std::size_t kPriorityScan = 0x0216;
inline constexpr std::size_t kSaveScanType = 0x0217;
inline constexpr std::size_t kGroupScanStep = 0x0218;
inline constexpr std::size_t kBeatShift = 0x0219;
inline constexpr std::size_t kTuningControl = 0x021A;
inline constexpr std::size_t kSMeterSquelch = 0x021B;
inline constexpr std::size_t kSquelchHangTime = 0x021C;
inline constexpr std::size_t kAutoDialSelect = 0x021D;
// No decoded field stands behind this byte; encoding sets it to 0.
inline constexpr std::size_t kFixedZero21E = 0x021E;
// rows 35-53
inline constexpr std::size_t kAutoDialMemories = 0x0230; // 10 x 16 bytes
// Memory k, counted from 0, starts at 0x0230 + 16 * k; the last one starts at 0x02C0 and ends
// right before the power-on message.
inline constexpr std::size_t kAutoDialMemorySize = 16;
inline constexpr std::size_t kPowerOnMessage = 0x02D0; // 7 bytes
inline constexpr std::size_t kPowerOnMessageSize = 7;
inline constexpr std::size_t kTwoToneBanks = 0x02E0; // 16 x 8 bytes
// A bank uses its first five bytes, the type and then tones A to D; encoding leaves the other
// three as they were. Bank 15 starts at 0x0358 and ends right before kKeyLock.
inline constexpr std::size_t kTwoToneBankSize = 8;
// rows 54-56
inline constexpr std::size_t kKeyLock = 0x0360;
inline constexpr std::size_t kSquelchLevel = 0x0361;
inline constexpr std::size_t kSMeterSquelchLevel = 0x0362;
inline constexpr std::size_t kOpaque363 = 0x0363;
inline constexpr std::size_t kOpaque368 = 0x0368;
inline constexpr std::size_t kStartupMode = 0x0369;
inline constexpr std::size_t kCallChannelOn = 0x036A;
inline constexpr std::size_t kOpaque370 = 0x0370;      // 6 bytes
inline constexpr std::size_t kFixedZero378 = 0x0378;   // 0x0378..0x037A
inline constexpr std::size_t kStartupChannel = 0x0380; // 16-bit big-endian
// Channel bit maps
inline constexpr std::size_t kInUseMap = 0x0400;     // CH0..CH499, 63 bytes
inline constexpr std::size_t kSpecialInUse = 0x047D; // CALL, P1, P2, PR
inline constexpr std::size_t kSkipMap = 0x0480;      // CH0..CH499, 63 bytes
inline constexpr std::size_t kSpecialSkip = 0x04FD;  // CALL, P1, P2, PR
// 500 channels at one bit each need 62 full bytes and a last one with four channels, 496 to 499.
inline constexpr std::size_t kChannelMapBytes = 63;
// Stored channel records
inline constexpr std::size_t kChannelRecords = 0x0500;
// Records follow the index of the channel table, in which the special channels come before CH0;
// index 5 starts at 0x0500 + 5 * 32 = 0x05A0.
inline constexpr std::size_t kChannelRecordSize = 32;
} // namespace mm

// Rows the link moves, in transfer order.
namespace rows {
inline constexpr bool isRead(std::size_t row) {
    return (row >= 1 && row <= 15) || (row >= 32 && row <= 1091);
}
// Each row written is also read. Rows 1, 2 and 4 to 7 are read but not written, so a change at
// 0x0040 (row 4) stays in the image.
inline constexpr bool isWritten(std::size_t row) {
    return row == 3 || (row >= 8 && row <= 15) || (row >= 32 && row <= 1091);
}
} // namespace rows
