/*
 * Looks up the link's English messages in the translation context "LinkText" when a window shows
 * them. The table is not read at run time: its QT_TRANSLATE_NOOP entries let lupdate collect the
 * strings, and each must match the message letter for letter to be found.
 */
#include "link/ui/link_texts.h"

#include <QCoreApplication>

namespace {
// For lupdate: every text the link's message functions return.
[[maybe_unused]] constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("LinkText", "Comm Error"),
    QT_TRANSLATE_NOOP("LinkText", "Comm Timeout Error"),
    QT_TRANSLATE_NOOP("LinkText", "Comm Open Error"),
    QT_TRANSLATE_NOOP("LinkText", "Comm Data Error"),
    QT_TRANSLATE_NOOP("LinkText", "Start Command Error"),
    QT_TRANSLATE_NOOP("LinkText", "End Command Error"),
    QT_TRANSLATE_NOOP("LinkText", "Abnormality of the expansion port"),
    QT_TRANSLATE_NOOP("LinkText", "Model types are different to Radio"),
    QT_TRANSLATE_NOOP("LinkText", "Model Type Error"),
    QT_TRANSLATE_NOOP("LinkText", "It is not 6 characters"),
    QT_TRANSLATE_NOOP("LinkText", "EEPROM Data Writing Error"),
    QT_TRANSLATE_NOOP("LinkText", "File Read Error"),
    QT_TRANSLATE_NOOP("LinkText", "Frequency is not appropriate\nTQ-7440XE : 144MHz - 146MHz"),
    QT_TRANSLATE_NOOP("LinkText", "Data Error"),
    QT_TRANSLATE_NOOP("LinkText", "Update Software OK"),
    QT_TRANSLATE_NOOP("LinkText", "The radio already holds this memory."),
};
} // namespace

// The English text is itself the lookup key, and it comes back unchanged when no translation is
// installed.
QString LinkText(const char* english) {
    return QCoreApplication::translate("LinkText", english);
}
