/*
 * Builds a fixed-size About box without a layout manager. Positions start from dialog units, and
 * the code works from top to bottom: text that needs more room pushes the rule, the button and the
 * window edges outwards, so the window size can be set only at the end.
 */
#include "shell/ui/about_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// Dialog units to pixels, as the rest of the application converts them.
int Dx(int units) {
    // Whole-number division drops the fraction: 15 units give 22 pixels.
    return units * 3 / 2;
}
int Dy(int units) {
    return units * 13 / 8;
}
} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About TQ-7440"));
    setAccessibleName(windowTitle());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    icon->setGeometry(Dx(15), Dy(14), 32, 32);

    struct Text {
        const char* name;
        QString text;
        int y;
    };
    // The classic places, moved right and down only where the user's font needs the room, so
    // that every text shows whole.
    int right = 0;
    int bottom = 0;
    for (const Text& t :
         {Text{"productLabel", tr("TQ-7440"), 15}, Text{"versionLabel", tr("Version 1.03"), 27},
          Text{"purposeLabel", tr("The software apply for TQ-7440 model"), 41}}) {
        auto* label = new QLabel(t.text, this);
        label->setObjectName(QString::fromLatin1(t.name));
        label->adjustSize();
        // bottom() is the label's last pixel row, so adding 2 leaves one row free between labels.
        label->move(Dx(49), std::max(Dy(t.y), bottom + 2));
        right = std::max(right, label->geometry().right());
        bottom = label->geometry().bottom();
    }
    // right() is the last pixel column, hence the 1 before the margin.
    const int width = std::max(Dx(192), right + 1 + Dx(15));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    const int ruleY = std::max(Dy(54), bottom + 1 + Dy(4));
    rule->setGeometry(Dx(15), ruleY, width - 2 * Dx(15), Dy(9));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    const QSize button(std::max(Dx(50), ok->sizeHint().width()), std::max(Dy(14), ok->sizeHint().height()));
    // Keeps the distance between rule and button at 19 units, or 30 pixels, however far the rule
    // has moved.
    const int okY = ruleY + Dy(73 - 54);
    ok->setGeometry(width - Dx(13) - button.width(), okY, button.width(), button.height());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(width, std::max(Dy(102), okY + button.height() + Dy(15)));
}
