/*
 * Turns fixed English texts into the strings a window shows, looking up at run time those that
 * hold a letter. The lookups pass a variable, which lupdate cannot read, so the two arrays exist
 * only to put the words into the translation files. Each array's context must match the one its
 * lookup function names, or the translation is not found and the English text appears.
 */
#include "ui/value_texts.h"

#include <QCoreApplication>

namespace {
// For lupdate: the words among the value tables' texts.
[[maybe_unused]] constexpr const char* kWords[] = {
    QT_TRANSLATE_NOOP("ValueText", "LO"),     QT_TRANSLATE_NOOP("ValueText", "HI"),
    QT_TRANSLATE_NOOP("ValueText", "Non"),    QT_TRANSLATE_NOOP("ValueText", "Off"),
    QT_TRANSLATE_NOOP("ValueText", "TONE"),   QT_TRANSLATE_NOOP("ValueText", "TSQ"),
    QT_TRANSLATE_NOOP("ValueText", "DCS"),    QT_TRANSLATE_NOOP("ValueText", "OFF"),
    QT_TRANSLATE_NOOP("ValueText", "ON"),     QT_TRANSLATE_NOOP("ValueText", "WIDE"),
    QT_TRANSLATE_NOOP("ValueText", "NARROW"), QT_TRANSLATE_NOOP("ValueText", "OR"),
    QT_TRANSLATE_NOOP("ValueText", "AND"),    QT_TRANSLATE_NOOP("ValueText", "Individual"),
    QT_TRANSLATE_NOOP("ValueText", "Group"),  QT_TRANSLATE_NOOP("ValueText", "Super Group"),
    QT_TRANSLATE_NOOP("ValueText", "VFO"),    QT_TRANSLATE_NOOP("ValueText", "CALL"),
    QT_TRANSLATE_NOOP("ValueText", "1750Hz"), QT_TRANSLATE_NOOP("ValueText", "2100Hz"),
    QT_TRANSLATE_NOOP("ValueText", "1000Hz"), QT_TRANSLATE_NOOP("ValueText", "1450Hz"),
};

// For lupdate: the channel list's column captions (channel_list/column_text.h), English for the CLI.
[[maybe_unused]] constexpr const char* kColumnCaptions[] = {
    QT_TRANSLATE_NOOP("ChannelColumns", "CH"),        QT_TRANSLATE_NOOP("ChannelColumns", "Frequency"),
    QT_TRANSLATE_NOOP("ChannelColumns", "Name"),      QT_TRANSLATE_NOOP("ChannelColumns", "Power"),
    QT_TRANSLATE_NOOP("ChannelColumns", "Offset"),    QT_TRANSLATE_NOOP("ChannelColumns", "SQ Type"),
    QT_TRANSLATE_NOOP("ChannelColumns", "TONE"),      QT_TRANSLATE_NOOP("ChannelColumns", "TSQ"),
    QT_TRANSLATE_NOOP("ChannelColumns", "DCS"),       QT_TRANSLATE_NOOP("ChannelColumns", "BCLO"),
    QT_TRANSLATE_NOOP("ChannelColumns", "Tone Call"), QT_TRANSLATE_NOOP("ChannelColumns", "WIDE/NARROW"),
    QT_TRANSLATE_NOOP("ChannelColumns", "2Tone"),     QT_TRANSLATE_NOOP("ChannelColumns", "Shift"),
    QT_TRANSLATE_NOOP("ChannelColumns", "Tx MHz"),    QT_TRANSLATE_NOOP("ChannelColumns", "Skip"),
    QT_TRANSLATE_NOOP("ChannelColumns", "Step"),
};

// Tests ASCII ranges only, so the result does not depend on the locale. The text must be non-null
// and zero-terminated; an empty one gives false. "1750Hz" gives true at the H, "88.5" runs to the
// end and gives false.
bool HasLetter(const char* text) {
    for (; *text; ++text) {
        if ((*text >= 'A' && *text <= 'Z') || (*text >= 'a' && *text <= 'z'))
            return true;
    }
    return false;
}
} // namespace

QString ValueText(const char* english) {
    return HasLetter(english) ? QCoreApplication::translate("ValueText", english)
                              : QString::fromLatin1(english);
}

// "TONE", "TSQ" and "DCS" stand in both arrays; the separate context lets a caption be translated
// differently from the value.
QString ColumnCaption(const char* english) {
    return HasLetter(english) ? QCoreApplication::translate("ChannelColumns", english)
                              : QString::fromLatin1(english);
}

// The pointer is needed only during the call, since the returned QString owns its characters.
QString ColumnCaption(const std::string& english) {
    return ColumnCaption(english.c_str());
}
