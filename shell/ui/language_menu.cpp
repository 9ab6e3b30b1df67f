/*
 * Builds one checkable item for each entry of kUiLanguages and ties it to a handler that writes
 * the language's code to the INI file. The texts already on screen stay as they are: a choice ends
 * in a message, either that storing failed or that the next start applies it.
 */
#include "shell/ui/language_menu.h"

#include "files/app_ini.h"
#include "shell/ui/app_language.h"
#include "ui/user_prompts.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

QMenu* AddLanguageMenu(QMenu* help, UserPrompts& prompts, const std::string& iniPath, QWidget* parent) {
    QMenu* menu = help->addMenu(QCoreApplication::translate("LanguageMenu", "&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    // The group is exclusive by default, so checking one language unchecks the one before.
    auto* group = new QActionGroup(menu);
    const QString current = UiLanguageFor(iniPath);
    for (const UiLanguage& language : kUiLanguages) {
        const QString code = QString::fromLatin1(language.code);
        QAction* action = menu->addAction(QString::fromUtf8(language.nativeName));
        action->setObjectName(QStringLiteral("language_") + code);
        action->setCheckable(true);
        action->setChecked(code == current);
        group->addAction(action);
        // The path and the code are copied because the handler runs long after this function has
        // returned; `prompts` is held by reference and must outlive the menu.
        QObject::connect(action, &QAction::triggered, menu, [&prompts, iniPath, parent, code] {
            if (!WriteAppIniLanguage(iniPath, code.toStdString())) {
                prompts.Error(
                    parent, QCoreApplication::translate("LanguageMenu", "The language could not be stored."),
                    QString::fromStdString(iniPath));
                return;
            }
            prompts.Information(
                parent, QCoreApplication::translate(
                            "LanguageMenu", "The new language applies the next time TQ-7440 starts."));
        });
    }
    return menu;
}
