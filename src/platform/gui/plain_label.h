#pragma once
// The labels of dialogs: plain ones show text from users and files, so that markup in an event's summary
// or a file name is shown as written and never makes Qt format it or load a picture it names; buddy ones
// name a field.
#include <QLabel>
#include <QString>

// A new label, owned by `parent`, that shows `text` as plain text.
QLabel* NewPlainLabel(QWidget* parent, const QString& text = {});

// A new label, owned by `parent`, that names `buddy`: its mnemonic moves the focus there. `id` is its
// object name.
QLabel* NewBuddyLabel(const QString& text, QWidget* buddy, QWidget* parent, const QString& id = {});
