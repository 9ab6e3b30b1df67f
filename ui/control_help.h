#pragma once
// A control that explains itself says the same to the eye and to a screen reader: its tooltip is
// also its accessible description, and the label that names it shows the tooltip too.
class QWidget;

// Run once the window's controls exist (after setupUi, with their tooltips set).
void DescribeControls(QWidget* window);
