#include "shell/ui/about_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// Dialog units to pixels, as the rest of the application converts them.
int Dx(int units) {
    return units * 3 / 2;
}
int Dy(int units) {
    return units * 13 / 8;
}
} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("About TQ-7440"));
    setFixedSize(Dx(192), Dy(102));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    icon->setGeometry(Dx(15), Dy(14), 32, 32);

    struct Text {
        const char* name;
        const char* text;
        int y;
    };
    for (const Text& t : {Text{"productLabel", "TQ-7440", 15}, Text{"versionLabel", "Version 1.03", 27},
                          Text{"purposeLabel", "The software apply for TQ-7440 model", 41}}) {
        auto* label = new QLabel(QString::fromLatin1(t.text), this);
        label->setObjectName(QString::fromLatin1(t.name));
        label->move(Dx(49), Dy(t.y));
        label->adjustSize();
    }

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(Dx(15), Dy(54), Dx(162), Dy(9));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setGeometry(Dx(129), Dy(73), Dx(50), Dy(14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
