#pragma once
// Which language the windows speak: the one chosen in Help -> Language (LANGUAGE in the INI
// file), else the first of the system's UI languages that has a translation, else English.
#include <QString>
#include <QStringList>
#include <array>
#include <string>

class QCoreApplication;

struct UiLanguage {
    const char* code;       // as in translations/tq7440_CODE.ts and the INI file
    const char* nativeName; // the language's name in itself, UTF-8
};

// English first: the source texts, which no file translates.
inline constexpr std::array<UiLanguage, 9> kUiLanguages{{{"en", "English"},
                                                         {"de", "Deutsch"},
                                                         {"fr", "Français"},
                                                         {"es", "Español"},
                                                         {"it", "Italiano"},
                                                         {"pt_BR", "Português (Brasil)"},
                                                         {"nl", "Nederlands"},
                                                         {"pl", "Polski"},
                                                         {"ja", "日本語"}}};

// `chosen` is the INI file's LANGUAGE: one of the codes above (any case, "-" for "_"), or empty
// for the system's choice; any other value means English. `systemLanguages` is
// QLocale::uiLanguages(), most preferred first ("de-CH", "fr", "pt-PT", "en-US").
QString ChooseUiLanguage(const std::string& chosen, const QStringList& systemLanguages);

// Installs the translation of `code` and Qt's own (qtbase_CODE, where it is installed) into `app`,
// which owns them. English installs nothing. False when the program has no translation of `code`.
bool InstallUiLanguage(QCoreApplication& app, const QString& code);

// The language whose translation InstallUiLanguage installed into `app` last, so the one the
// windows speak; "en" when none is installed.
QString InstalledUiLanguage(const QCoreApplication& app);

// The language the INI file at `iniPath` and the system choose.
QString UiLanguageFor(const std::string& iniPath);
