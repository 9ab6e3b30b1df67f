#include "ui/control_help.h"

#include <QLabel>
#include <QWidget>

void DescribeControls(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty())
            w->setAccessibleDescription(w->toolTip());
    }
    // Pointing at the label explains the field as well as pointing at the field does.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->toolTip().isEmpty() && label->buddy() && !label->buddy()->toolTip().isEmpty())
            label->setToolTip(label->buddy()->toolTip());
    }
}
