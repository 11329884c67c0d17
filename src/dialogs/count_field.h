#pragma once
// The count fields of the dialogs (a repeat's or a reminder's count, a print range's length).
class QSpinBox;
class QWidget;

// Reads a count from `field` on saving, or shows `value` in it on loading. An empty or out-of-range text
// shows the integer range message over `owner`, gives the field the focus with its text selected, and fails.
bool ExchangeCount(QWidget* owner, bool save, QSpinBox* field, int& value, int low, int high);
