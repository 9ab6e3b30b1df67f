/*
 * Lets the user pick a COM port from those found and writes the number back through a reference
 * given by the caller. The constructor fills the combo box, storing each port's number and detail
 * texts as item data. ShowCurrentDetails copies the details of the selected item onto the closed
 * box, and accept copies its number to the caller's variable. Cancelling leaves that variable
 * untouched. The variable must outlive the dialog.
 */
#include "link/ui/com_set_dlg.h"
#include "link/foreign_text.h"
#include "link/ui/radio_port.h"
#include "ui/dialog_keys.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// 150 x 90 dialog units.
constexpr int kMinimumWidth = 225;
constexpr int kMinimumHeight = 146;

// Serves both as the start of the visible text and as the key by which duplicates are found.
QString PortName(unsigned comNumber) {
    return QStringLiteral("COM%1").arg(comNumber);
}

QString PortText(const PortInfo& port) {
    QString text = PortName(port.comNumber) + QStringLiteral("  ") +
                   QString::fromStdString(PrintableText(port.devicePath));
    // The parentheses appear only when there is a name, so a port without one ends after its
    // device path.
    if (!port.friendlyName.empty())
        text += QStringLiteral("  (") + QString::fromStdString(PrintableText(port.friendlyName)) +
                QLatin1Char(')');
    return text;
}

// The device, its stable path and what the adapter says about itself.
QStringList DetailLines(const PortInfo& port) {
    QStringList lines;
    for (const std::string& line : PortDetailLines(port))
        lines << QString::fromStdString(line);
    return lines;
}
} // namespace

CComSet::CComSet(std::uint16_t& comPort, const std::vector<PortInfo>& ports, QWidget* parent)
    : QDialog(parent), comPort_(comPort) {
    setObjectName(QStringLiteral("comSetDialog"));
    setWindowTitle(tr("Communication Setting"));
    auto* label = new QLabel(tr("Com Port :"), this);
    portBox_ = new QComboBox(this);
    portBox_->setObjectName(QStringLiteral("comPortBox"));
    portBox_->setAccessibleName(tr("Com Port"));
    portBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(portBox_);

    QStringList names;
    for (const PortInfo& port : ports) {
        const QString name = PortName(port.comNumber);
        // The name is made from the number, so equal names mean equal numbers. The first port
        // found keeps the entry, and looking up a number can match only one item.
        if (names.contains(name, Qt::CaseInsensitive))
            continue;
        names << name;
        // The number travels as item data; selection and accept rely on it and never parse the
        // text.
        portBox_->addItem(PortText(port), port.comNumber);
        // One set of lines, joined twice: by line breaks for the tooltip and by semicolons for the
        // accessible description.
        const QStringList details = DetailLines(port);
        portBox_->setItemData(portBox_->count() - 1, details.join(QLatin1Char('\n')), Qt::ToolTipRole);
        portBox_->setItemData(portBox_->count() - 1, details.join(QStringLiteral("; ")),
                              Qt::AccessibleDescriptionRole);
    }
    // The closed box tells the same about the port it shows.
    connect(portBox_, &QComboBox::currentIndexChanged, this, &CComSet::ShowCurrentDetails);
    // The configured port, when it is not present, is shown as missing rather than left out:
    // an empty box, or one that shows another port, would not say where the radio was expected.
    if (portBox_->findData(comPort_) < 0)
        portBox_->insertItem(0, PortNotPresentText(comPort_), comPort_);
    // Needed even when the port was found: a combo box selects its first item by itself as it is
    // filled, which need not be the configured port.
    portBox_->setCurrentIndex(portBox_->findData(comPort_));
    // Called directly because the signal comes only when the index changes. If the configured port
    // is first in the list, it was already current before the connection was made, and the box
    // would have no tooltip.
    ShowCurrentDetails();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Enter must not press a button either.
    for (QPushButton* button : {ok, cancel}) {
        // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would
        // then click one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(ok, &QPushButton::clicked, this, &CComSet::accept);
    connect(cancel, &QPushButton::clicked, this, &CComSet::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(portBox_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

void CComSet::accept() {
    // The number is stored before the base class ends the dialog, so the caller finds it in place
    // as soon as the dialog has returned.
    if (portBox_->currentIndex() >= 0)
        comPort_ = static_cast<std::uint16_t>(portBox_->currentData().toUInt());
    QDialog::accept();
}

void CComSet::ShowCurrentDetails() {
    // An item without details, such as the port that is not present, yields empty strings here,
    // which clears what the previous selection left.
    portBox_->setToolTip(portBox_->currentData(Qt::ToolTipRole).toString());
    portBox_->setAccessibleDescription(portBox_->currentData(Qt::AccessibleDescriptionRole).toString());
}

void CComSet::keyPressEvent(QKeyEvent* event) {
    // Keys stopped here never reach QDialog, which would take Escape as a cancel.
    if (IsEnterOrEscape(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
