/*
 * Rewrites the output of ListedDifferences() in the words of the user interface. Raw bytes are
 * first named in place after the memory they belong to. Then the run of settings is cut out:
 * PlaceOf() maps each path to a page and a control, two ShownSettings build that page's dialog
 * over either memory, and the texts of the two controls become the row. Settings without a usable
 * control keep their original row and follow the pages; the finished rows go back where the run
 * stood.
 */
#include "ui/shown_differences.h"

#include "channel_list/listed_differences.h"
#include "memory/decoded_image.h"
#include "memory/memory_places.h"
#include "ui/shown_settings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Positions in the table of settings pages, the tree's order.
enum Page { kStartup, kFunction, kVfo, kScan, kDtmf, kTwoTone };

// A setting and the control of its page's dialog that shows it.
struct SettingControl {
    std::string_view path;
    int page;
    const char* control;
};

// The names must match the dialogs' object names exactly: a control that findChild() can't find
// gives null, and its setting silently falls back to dump's words. startupModeCombo stands for two
// settings, which is why ShownDifferences() drops repeated rows. Indexed settings are handled in
// PlaceOf().
constexpr SettingControl kControls[] = {
    {"startupMode", kStartup, "startupModeCombo"},
    {"startupChannelDisplay", kStartup, "startupModeCombo"},
    {"modeLockOff", kStartup, "modeLockCheck"},
    {"callChannelOn", kStartup, "callChannelCheck"},
    {"startupChannel", kStartup, "startupChannelCombo"},
    {"keyLock", kStartup, "keyLockCombo"},
    {"squelchLevel", kStartup, "squelchLevelCombo"},
    {"sMeterSquelchLevel", kStartup, "sMeterSquelchLevelCombo"},
    {"allReset", kStartup, "allResetCheck"},
    {"systemReset", kStartup, "systemResetCheck"},
    {"memoryDisplay", kFunction, "memoryDisplayCombo"},
    {"beep", kFunction, "beepCombo"},
    {"lamp", kFunction, "lampCombo"},
    {"autoBacklight", kFunction, "autoBacklightCombo"},
    {"totTimer", kFunction, "totTimerCombo"},
    {"totPenalty", kFunction, "totPenaltyCombo"},
    {"autoPowerOff", kFunction, "autoPowerOffCombo"},
    {"powerOnMessageMode", kFunction, "powerOnMessageModeCombo"},
    {"powerOnMessage", kFunction, "powerOnMessageEdit"},
    {"sMeterSquelch", kFunction, "sMeterSquelchCombo"},
    {"beatShift", kFunction, "beatShiftCombo"},
    {"squelchHangTime", kFunction, "squelchHangTimeCombo"},
    {"tuningControl", kFunction, "tuningControlCombo"},
    {"vfoUpperLimit", kVfo, "upperLimitEdit"},
    {"vfoLowerLimit", kVfo, "lowerLimitEdit"},
    {"vfoStep", kVfo, "stepCombo"},
    {"toneDefault", kVfo, "toneDefaultCombo"},
    {"ctcssDefault", kVfo, "ctcssDefaultCombo"},
    {"dcsDefault", kVfo, "dcsDefaultCombo"},
    {"scanType", kScan, "scanTypeCombo"},
    {"scanStopTimeTimer", kScan, "scanStopTimeTimerCombo"},
    {"scanStopTimeBusy", kScan, "scanStopTimeBusyCombo"},
    {"ctcScanSpeed", kScan, "ctcScanSpeedCombo"},
    {"dcsScanSpeed", kScan, "dcsScanSpeedCombo"},
    {"priorityScan", kScan, "priorityScanCombo"},
    {"saveScanType", kScan, "saveScanTypeCombo"},
    {"groupScanStep", kScan, "groupScanStepCombo"},
    {"dtmfTxSpeed", kDtmf, "dtmfTxSpeedCombo"},
    {"dtmfPauseTime", kDtmf, "dtmfPauseTimeCombo"},
    {"dtmfMonitor", kDtmf, "dtmfMonitorCombo"},
    {"autoDialSelect", kDtmf, "autoDialSelectCombo"},
};

struct Place {
    int page;
    QString control;
};

// N when `path` is `prefix` N `suffix`, else -1.
int IndexIn(std::string_view path, std::string_view prefix, std::string_view suffix) {
    // Equal lengths are refused as well, so at least one character is left for the number, and
    // prefix and suffix can't overlap.
    if (path.size() <= prefix.size() + suffix.size() || !path.starts_with(prefix) || !path.ends_with(suffix))
        return -1;
    const std::string_view digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    int n = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole middle must be the number: "autoDialMemories[2]" gives 2, while "2x" between the
    // brackets stops from_chars early and gives -1.
    return error == std::errc() && end == digits.data() + digits.size() ? n : -1;
}

// Where a setting (dump's path) is shown; nothing for one no dialog shows (the opaque bytes).
std::optional<Place> PlaceOf(std::string_view path) {
    for (const SettingControl& c : kControls)
        if (c.path == path)
            return Place{c.page, QString::fromLatin1(c.control)};
    // Paths count from 0 and object names from 1: autoDialMemories[2] is memoryEdit3.
    if (const int k = IndexIn(path, "autoDialMemories[", "]"); k >= 0)
        return Place{kDtmf, QStringLiteral("memoryEdit%1").arg(k + 1)};
    if (const int k = IndexIn(path, "twoToneBanks[", "].type"); k >= 0)
        return Place{kTwoTone, QStringLiteral("bank%1TypeCombo").arg(k + 1)};
    // Tones 0 to 3 are lettered A to D: twoToneBanks[1].tones[2] is bank2ToneCCombo.
    for (int t = 0; t < 4; ++t)
        if (const int k = IndexIn(path, "twoToneBanks[", "].tones[" + std::to_string(t) + "]"); k >= 0)
            return Place{kTwoTone, QStringLiteral("bank%1Tone%2Combo").arg(k + 1).arg(QChar(u'A' + t))};
    return std::nullopt;
}

// One memory as the settings dialogs show it; a page's dialog is built when first asked for.
class ShownSettings {
  public:
    // Starts with one empty slot for each page, filled by Control(). The table is held by
    // reference and must outlive this object.
    ShownSettings(const RadioImage& from, const SettingsPageTable& pages)
        : memory_(from), pages_(pages), dialogs_(pages.size()) {}

    // Null where the table given has no dialog for the page: the setting then keeps dump's words.
    QWidget* Control(const Place& place) {
        const auto page = static_cast<std::size_t>(place.page);
        // Checked before indexing, so a shorter or empty table just yields no control.
        if (page >= pages_.size() || !pages_[page].build)
            return nullptr;
        // A reference to the slot, so the built dialog stays for the next setting of the same
        // page, and the returned widget lives as long as this object.
        std::unique_ptr<QDialog>& dialog = dialogs_[page];
        if (!dialog)
            dialog = pages_[page].build(memory_.eeprom);
        return dialog->findChild<QWidget*>(place.control);
    }

  private:
    // Declared before dialogs_ and so destroyed after them: the dialogs are built over its model.
    DecodedImage memory_;
    const SettingsPageTable& pages_;
    std::vector<std::unique_ptr<QDialog>> dialogs_;
};

// The control's caption, after its group box's title where it has one ("Auto Dialer 3").
QString Caption(QWidget* control) {
    // The nearest enclosing group box wins; the walk stops at the dialog itself.
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* box = qobject_cast<QGroupBox*>(w))
            return box->title() + QLatin1Char(' ') + control->accessibleName();
    return control->accessibleName();
}

// "VFO" .. "PR", "CH0" .. "CH499", as the list names the rows.
QString RowName(int index) {
    const QString label = QString::fromStdString(ChannelLabel(index));
    return index < kFirstMemoryChannel ? label : QStringLiteral("CH") + label;
}

// Looks a text up at run time; QT_TRANSLATE_NOOP at the calls marks the literals so that lupdate
// finds them in the same context.
QString Tr(const char* text) {
    return QCoreApplication::translate("ShownDifferences", text);
}

// A byte no field explains ("row 40 byte 5"), named by the channel and field or the block of
// memory it belongs to, its row and byte kept for whoever looks at the file.
void NameRawByte(MemoryDifference& d) {
    unsigned row = 0, byte = 0;
    // Rows with an element already have a name, and a field of another form isn't a raw byte: both
    // stay as they are.
    if (!d.element.empty() || std::sscanf(d.field.c_str(), "row %u byte %u", &row, &byte) != 2)
        return;
    const QString at = QString::fromStdString(d.field);
    // Row and byte give the offset in the memory: "row 40 byte 5" is 40 * kRowSize + 5.
    const MemoryPlace place = PlaceOfByte(std::size_t(row) * kRowSize + byte);
    // A byte of the two maps stands for a run of channels, so its first and last are named.
    auto channels = [&place] {
        return QStringLiteral("%1\u2013%2 ").arg(RowName(place.channel), RowName(place.lastChannel));
    };
    // The cases that set just the element keep this row and byte as the field.
    QString element, field = at;
    switch (place.block) {
    case MemoryPlace::Block::ChannelRecord:
        element = RowName(place.channel);
        // place.field is null for a byte of the record that has no named field.
        field = (place.field ? QCoreApplication::translate("CMemoryCh", place.field)
                             : Tr(QT_TRANSLATE_NOOP("ShownDifferences", "no field"))) +
                QStringLiteral(" (") + at + QLatin1Char(')');
        break;
    case MemoryPlace::Block::InUseMap:
        element = Tr(QT_TRANSLATE_NOOP("ShownDifferences", "In-use map"));
        field = channels() + QLatin1Char('(') + at + QLatin1Char(')');
        break;
    case MemoryPlace::Block::SkipMap:
        element = Tr(QT_TRANSLATE_NOOP("ShownDifferences", "Skip map"));
        field = channels() + QLatin1Char('(') + at + QLatin1Char(')');
        break;
    case MemoryPlace::Block::AutoDialMemory:
        element = Tr(QT_TRANSLATE_NOOP("ShownDifferences", "Auto-dial memory %1")).arg(place.number);
        break;
    case MemoryPlace::Block::PowerOnMessage:
        element = Tr(QT_TRANSLATE_NOOP("ShownDifferences", "Power-on message"));
        break;
    case MemoryPlace::Block::TwoToneBank:
        element = Tr(QT_TRANSLATE_NOOP("ShownDifferences", "2Tone bank %1")).arg(place.number);
        break;
    case MemoryPlace::Block::Settings:
        element = Tr(QT_TRANSLATE_NOOP("ShownDifferences", "Settings"));
        break;
    case MemoryPlace::Block::Other:
        element = Tr(QT_TRANSLATE_NOOP("ShownDifferences", "Memory no field uses"));
        break;
    }
    d.element = element.toStdString();
    d.field = field.toStdString();
}

} // namespace

std::vector<MemoryDifference> ShownDifferences(const RadioImage& before, const RadioImage& after,
                                               const SettingsPageTable& pages) {
    std::vector<MemoryDifference> out = ListedDifferences(before, after);
    // Settings come with an element and pass through unchanged, so the search below still finds
    // them.
    for (MemoryDifference& d : out)
        NameRawByte(d);
    // Case matters: raw bytes of the settings block are named from "Settings" and stay out of this
    // run.
    auto ofSettings = [](const MemoryDifference& d) { return d.element == "settings"; };
    // CompareImages puts the settings together, after the channels and before the raw bytes.
    const auto first = std::find_if(out.begin(), out.end(), ofSettings);
    const auto last = std::find_if_not(first, out.end(), ofSettings);
    if (first == last)
        return out;

    auto a = std::make_unique<ShownSettings>(before, pages);
    auto b = std::make_unique<ShownSettings>(after, pages);
    const int unshown = static_cast<int>(pages.size()); // sorts after every page
    std::vector<std::pair<int, MemoryDifference>> settings;
    for (auto d = first; d != last; ++d) {
        const std::optional<Place> place = PlaceOf(d->field);
        QWidget* wa = place ? a->Control(*place) : nullptr;
        QWidget* wb = place ? b->Control(*place) : nullptr;
        const QString ta = wa ? ShownText(wa) : QString(), tb = wb ? ShownText(wb) : QString();
        // Either control is missing, or both read the same: the original row is kept, as equal
        // texts would hide the difference.
        if (!wa || !wb || ta == tb) {
            settings.emplace_back(unshown, std::move(*d));
            continue;
        }
        // at() can't throw here: a control was found, so Control() has checked the page against
        // the table.
        MemoryDifference shown{SettingsPageTitle(pages.at(std::size_t(place->page)).caption).toStdString(),
                               Caption(wa).toStdString(), ta.toStdString(), tb.toStdString()};
        // Two settings behind one control (the start-up mode and its channel display) show once.
        const bool again = std::any_of(settings.begin(), settings.end(),
                                       [&shown](const auto& s) { return s.second == shown; });
        if (!again)
            settings.emplace_back(place->page, std::move(shown));
    }
    // Stable, so rows of one page keep the order they came in.
    std::stable_sort(settings.begin(), settings.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<MemoryDifference> settingsRows;
    for (auto& s : settings)
        settingsRows.push_back(std::move(s.second));
    // erase() invalidates first and last and returns the position behind the run, where the rows
    // go in. There may be fewer of them than were taken out, since repeats were dropped.
    const auto at = out.erase(first, last);
    out.insert(at, std::make_move_iterator(settingsRows.begin()),
               std::make_move_iterator(settingsRows.end()));
    return out;
}
