/*
 * Builds lists of item texts and puts them into combo boxes, where an item's position is the
 * stored index.
 */
#include "ui/combo_items.h"

#include "memory/value_tables.h"
#include "ui/value_texts.h"

void FillCombo(QComboBox* combo, std::span<const char* const> texts) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const char* text : texts)
        items << ValueText(text);
    FillCombo(combo, items);
}

void FillCombo(QComboBox* combo, const QStringList& texts) {
    combo->clear();
    combo->addItems(texts);
    // Adding items to an empty combo box selects the first one; this undoes that, so no value
    // seems chosen.
    combo->setCurrentIndex(-1);
}

void SelectIndex(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

QStringList OffThenRange(int first, int step, int last, const char* format) {
    QStringList items{ValueText("OFF")};
    // `step` must be positive or the loop does not end. With 5, 5, 20 the list is OFF, 5, 10, 15,
    // 20, so `first` has index 1.
    for (int v = first; v <= last; v += step)
        items << QString::asprintf(format, v);
    return items;
}

QStringList NumberRange(int first, int last) {
    QStringList items;
    for (int v = first; v <= last; ++v)
        items << QString::number(v);
    return items;
}

QStringList StepTexts() {
    QStringList items;
    for (const StepEntry& step : kStepTable)
        items << QString::fromLatin1(step.text);
    return items;
}
