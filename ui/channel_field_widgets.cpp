/*
 * Sets up line edits that clean their text after each keystroke, fills a field's drop-down list
 * and formats MHz values.
 */
#include "ui/channel_field_widgets.h"

#include "memory/value_tables.h"
#include "ui/combo_items.h"
#include "ui/text_filter.h"

#include <QComboBox>
#include <QLineEdit>

void MakeMHzEdit(QLineEdit* edit, int maxLength) {
    edit->setMaxLength(maxLength);
    // textEdited reports the user's edits but not setText(), so text set by code does not pass
    // this filter.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit](const QString& text) { ReplaceKeepingCaret(edit, KeepDecimalNumber(text)); });
}

void MakeNameEdit(QLineEdit* edit) {
    edit->setMaxLength(kNameLength);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        ReplaceKeepingCaret(edit, UpperAndKeep(text, kNameCharacterSet));
    });
}

void FillFieldCombo(QComboBox* combo, ChannelField field) {
    FillCombo(combo, FieldTable(field));
}

QString MHzText(double mhz) {
    // 145.5 gives "145.50000", exactly the nine characters of kFrequencyTextLength.
    return QString::number(mhz, 'f', 5);
}
