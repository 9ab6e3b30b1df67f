/*
 * Words for frequencies in MHz that are refused, moved or warned about. The refusal echoes the
 * input with up to 12 significant digits; the other notes use ListMHzText().
 */
#include "ui/frequency_notes.h"

#include "memory/step_alignment.h"

#include <QCoreApplication>

QString OutOfBandMessage(double typed) {
    return QCoreApplication::translate(
               "FrequencyNotes",
               "%1 MHz is outside the band of %2 to %3 MHz; the channel keeps its frequency.")
        .arg(QString::number(typed, 'g', 12), QString::number(kLowestFrequency, 'f', 3),
             QString::number(kHighestFrequency, 'f', 3));
}

QString MovedOntoStepNote(double typed, double stored) {
    return QStringLiteral("%1 \u2192 %2").arg(ListMHzText(typed), ListMHzText(stored));
}

QString TransmitOutOfBandNote(double transmit) {
    return QCoreApplication::translate(
               "FrequencyNotes",
               "Transmits on %1 MHz, outside the band of %2 to %3 MHz: the radio will not transmit "
               "on this channel.")
        .arg(ListMHzText(transmit), QString::number(kLowestFrequency, 'f', 3),
             QString::number(kHighestFrequency, 'f', 3));
}

QString ListMHzText(double mhz) {
    QString text = QString::number(mhz, 'f', 5);
    // At most one zero goes, so at least four decimals stay: 147.12 gives 147.12000 and then
    // 147.1200, while 145.00625 keeps its fifth decimal.
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}
