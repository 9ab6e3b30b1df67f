/*
 * Reads what a control displays by trying its class, with no knowledge of the setting behind it.
 */
#include "ui/shown_settings.h"

#include "ui/value_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QString ShownText(QWidget* w) {
    // The & that marks a label's shortcut letter isn't part of what the user reads.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().remove(QLatin1Char('&')).trimmed();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return ValueText(check->isChecked() ? "ON" : "OFF");
    return {};
}
