#include "shell/ui/app_language.h"

#include "files/app_ini.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's own translator carries its language code, so that windows that show a file per
// language (the user guide) find the language the texts speak.
constexpr char kOwnTranslation[] = "uiTranslation";
constexpr char kLanguageProperty[] = "uiLanguage";

QString Normalized(QString code) {
    return code.replace(QLatin1Char('-'), QLatin1Char('_')).toLower();
}

// The program's code for a language tag, or empty when it has no translation of it.
QString KnownCode(const QString& tag) {
    const QString wanted = Normalized(tag);
    for (const UiLanguage& language : kUiLanguages) {
        if (wanted == Normalized(QString::fromLatin1(language.code)))
            return QString::fromLatin1(language.code);
    }
    return {};
}

} // namespace

QString ChooseUiLanguage(const std::string& chosen, const QStringList& systemLanguages) {
    if (!chosen.empty()) {
        const QString code = KnownCode(QString::fromStdString(chosen));
        return code.isEmpty() ? QStringLiteral("en") : code;
    }
    for (const QString& tag : systemLanguages) {
        QString code = KnownCode(tag);
        const QString language = Normalized(tag).section(QLatin1Char('_'), 0, 0);
        // Portuguese from Portugal reads the Brazilian translation better than English.
        if (code.isEmpty())
            code = language == QLatin1String("pt") ? QStringLiteral("pt_BR") : KnownCode(language);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

bool InstallUiLanguage(QCoreApplication& app, const QString& code) {
    auto* own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/translations/tq7440_%1.qm").arg(code))) {
        delete own;
        return false;
    }
    own->setObjectName(QLatin1String(kOwnTranslation));
    own->setProperty(kLanguageProperty, code);
    // English has a file of its plural forms only; Qt's own texts are English already.
    if (code == QLatin1String("en")) {
        QCoreApplication::installTranslator(own);
        return true;
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QString InstalledUiLanguage(const QCoreApplication& app) {
    const QList<QTranslator*> own =
        app.findChildren<QTranslator*>(QLatin1String(kOwnTranslation), Qt::FindDirectChildrenOnly);
    return own.isEmpty() ? QStringLiteral("en") : own.last()->property(kLanguageProperty).toString();
}

QString UiLanguageFor(const std::string& iniPath) {
    return ChooseUiLanguage(ReadAppIniLanguage(iniPath), QLocale::system().uiLanguages());
}
