#pragma once
// Filling drop-down lists from the value tables, and moving a field's index in and out of them.
#include <QComboBox>
#include <QStringList>
#include <cstdint>
#include <span>

// Empties the list first, so that item i is always table index i. A value table's texts show
// translated (ValueText); a QStringList is shown as it is.
void FillCombo(QComboBox* combo, std::span<const char* const> texts);
void FillCombo(QComboBox* combo, const QStringList& texts);

// Selects item `index`; an index the list does not hold leaves it without a selection.
void SelectIndex(QComboBox* combo, int index);

// A list without a selection keeps the field's previous value, so a value the list cannot show
// is never replaced by -1.
template <typename Field> void StoreIndex(const QComboBox* combo, Field& field) {
    if (combo->currentIndex() >= 0)
        field = static_cast<Field>(combo->currentIndex());
}

// "OFF" followed by first, first + step, ... last, each formatted by `format` ("%dsec").
QStringList OffThenRange(int first, int step, int last, const char* format);
// first .. last as "%d".
QStringList NumberRange(int first, int last);
// The channel step table's texts, "5kHz" .. "50kHz".
QStringList StepTexts();
