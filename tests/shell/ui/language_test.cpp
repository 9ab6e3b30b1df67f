// Which language the windows speak, and Help -> Language keeping the user's choice.
#include "files/app_ini.h"
#include "shell/ui/app_language.h"
#include "shell/ui/app_test_support.h"
#include "shell/ui/language_menu.h"

#include <QAction>
#include <QMenu>
#include <QTranslator>

class LanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void choosesTheLanguage_data();
    void choosesTheLanguage();
    void installsOnlyTheLanguagesBuiltIn();
    void menuListsEachLanguageInItsOwnNameAndStoresTheChoice();
    void mainWindowHelpMenuHasTheLanguages();
};

// The row's INI value is tried against a system list in order of preference. An empty INI value
// means that nothing was chosen, and the system list decides.
void LanguageTest::choosesTheLanguage_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("system first choice") << "" << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("system prefers English") << "" << QStringList{"en-US", "de-DE"} << "en";
    // "sv-SE" has no translation and is passed over. "fr-CA" then matches "fr" on the language
    // alone and wins over the exact "de" behind it.
    QTest::newRow("first one we have") << "" << QStringList{"sv-SE", "fr-CA", "de"} << "fr";
    QTest::newRow("none we have") << "" << QStringList{"sv-SE", "fi"} << "en";
    QTest::newRow("Brazilian") << "" << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portuguese from Portugal") << "" << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Japanese") << "" << QStringList{"ja-JP"} << "ja";
    QTest::newRow("INI overrides") << "ja" << QStringList{"de-DE"} << "ja";
    QTest::newRow("INI any case and dash") << "PT-br" << QStringList{} << "pt_BR";
    QTest::newRow("INI English") << "en" << QStringList{"de-DE"} << "en";
    // An unknown INI value does not hand the choice back to the system: "xx" gives English
    // although German is on the system's list.
    QTest::newRow("INI unknown means English") << "xx" << QStringList{"de-DE"} << "en";
}

void LanguageTest::choosesTheLanguage() {
    QFETCH(QString, ini);
    QFETCH(QStringList, system);
    QFETCH(QString, expected);
    QCOMPARE(ChooseUiLanguage(ini.toStdString(), system), expected);
}

void LanguageTest::installsOnlyTheLanguagesBuiltIn() {
    for (const UiLanguage& language : kUiLanguages)
        QVERIFY2(InstallUiLanguage(*qApp, QString::fromLatin1(language.code)), language.code);
    QVERIFY(!InstallUiLanguage(*qApp, QStringLiteral("xx")));
    // Removes what the loop above installed. The tests that follow compare English texts such as
    // "&Language".
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void LanguageTest::menuListsEachLanguageInItsOwnNameAndStoresTheChoice() {
    TestFolder folder;
    // COM_PORT is there to be kept: storing a language must leave the other settings of the file
    // as they were.
    folder.WriteText(QStringLiteral("TQ-7440.ini"), "[Initialize]\nCOM_PORT=2\nLANGUAGE=fr\n");
    ScriptedPrompts prompts;
    QMenu help;
    QMenu* menu = AddLanguageMenu(&help, prompts, folder.Ini(), nullptr);
    QCOMPARE(menu->title(), QStringLiteral("&Language"));
    QStringList names;
    // Names are appended, not assigned, so two checked languages would give a joined text and fail
    // the comparison with "Français".
    QString checked;
    for (QAction* action : menu->actions()) {
        names << action->text();
        QVERIFY(action->isCheckable());
        if (action->isChecked())
            checked += action->text();
    }
    QCOMPARE(names, (QStringList{"English", "Deutsch", "Français", "Español", "Italiano",
                                 "Português (Brasil)", "Nederlands", "Polski", "日本語"}));
    QCOMPARE(checked, QStringLiteral("Français"));

    // Index 1 is Deutsch in the list just compared. Triggering it goes the way of a user's click:
    // the INI file gets "de", one message says when it takes effect, and the check mark moves.
    menu->actions().at(1)->trigger();
    QCOMPARE(ReadAppIniLanguage(folder.Ini()), std::string("de"));
    QCOMPARE(ReadAppIni(folder.Ini()).comPort, 2);
    QCOMPARE(prompts.Kinds(), QStringList{"information"});
    QVERIFY(prompts.shown[0].text.contains(QLatin1String("next time")));
    QVERIFY(menu->actions().at(1)->isChecked());
}

void LanguageTest::mainWindowHelpMenuHasTheLanguages() {
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    auto* menu = window->findChild<QMenu*>(QStringLiteral("languageMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), int(kUiLanguages.size()));
    // Nothing chosen, nothing written: the system's languages keep deciding.
    window.reset();
    // The INI file is read after the window is gone, because the window writes it at its end. An
    // empty language means that the end of the window stored no choice.
    QCOMPARE(ReadAppIniLanguage(folder.Ini()), std::string());
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
