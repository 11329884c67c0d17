#pragma once
// Labels that show text from users and files: always plain text, so that markup in an event's summary or
// a file name is shown as written and never makes Qt format it or load a picture it names.
#include <QLabel>
#include <QString>

// A new label, owned by `parent`, that shows `text` as plain text.
QLabel* NewPlainLabel(QWidget* parent, const QString& text = {});
