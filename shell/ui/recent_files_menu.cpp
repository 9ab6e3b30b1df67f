/*
 * Builds a submenu whose items are made anew from files.recentFiles each time it is about to show,
 * so code that changes the list need not tell the menu. Choosing an item passes its full path to
 * `open`.
 */
#include "shell/ui/recent_files_menu.h"

#include "files/document_files.h"
#include "ui/local_paths.h"

#include <QCoreApplication>
#include <QMenu>

QMenu* AddRecentFilesMenu(QMenu* file, const DocumentFiles& files,
                          std::function<void(const std::string& path)> open) {
    QMenu* menu = file->addMenu(QCoreApplication::translate("RecentFiles", "Recent &Files"));
    menu->setObjectName(QStringLiteral("recentFilesMenu"));
    // `files` is captured by reference and must outlive the menu; `open` is copied.
    auto fill = [menu, &files, open] {
        menu->clear();
        int n = 0;
        for (const std::string& path : files.recentFiles) {
            const QString shown = FromLocal(path);
            // "&1 plan.dat": the number chooses it; the whole path is its tooltip.
            QAction* action =
                menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(FromLocal(BaseName(path))));
            action->setToolTip(shown);
            action->setStatusTip(shown);
            action->setObjectName(QStringLiteral("recentFile%1").arg(n));
            // The path is copied, so the item does not depend on the list's entry, which may
            // change later.
            QObject::connect(action, &QAction::triggered, menu, [open, path] { open(path); });
        }
        if (n == 0)
            menu->addAction(QCoreApplication::translate("RecentFiles", "(none)"))->setEnabled(false);
    };
    menu->setToolTipsVisible(true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, fill);
    // Filled once now, so the menu has items before it is first shown.
    fill();
    return menu;
}
