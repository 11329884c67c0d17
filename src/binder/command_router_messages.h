#pragma once
// Every message box of the main window goes through here, so that the texts come from the string table by
// number and tests can answer a box instead of waiting on it.
#include "data/series_split.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct MessageRequest {
    QString text;
    QString caption; // the application's title unless given
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// The box that shows the message, not yet shown.
std::unique_ptr<QMessageBox> MessageBoxFor(QWidget* parent, const MessageRequest& request);

// Shows the message and returns the button pressed.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request);
// Texts in place of the standard ones, for a question whose buttons answer it in its own words.
using ButtonTexts = std::vector<std::pair<QMessageBox::StandardButton, QString>>;
QMessageBox::StandardButton ShowChoice(QWidget* parent, const MessageRequest& request,
                                       const ButtonTexts& texts);
// The numbered text as an OK box with the exclamation icon.
QMessageBox::StandardButton ShowMessage(QWidget* parent, int stringId);
// The numbered text as a yes/no question with the exclamation icon.
bool AskYesNo(QWidget* parent, int stringId);

// Which button of the scope question stands for each answer.
QMessageBox::StandardButton ScopeButton(OccurrenceScope scope);
// The numbered question of how much of a repeating event a change reaches: this occurrence, this and the
// following ones, or the whole series.
OccurrenceScope AskOccurrenceScope(QWidget* parent, int stringId);

// Replaces the boxes with a function that answers them (an empty function restores the real boxes): for the
// command-line modes, where no one is there to press a button.
void SetMessageHandler(std::function<QMessageBox::StandardButton(const MessageRequest&)> handler);
// The same, for tests that answer the boxes themselves.
void SetMessageHandlerForTesting(std::function<QMessageBox::StandardButton(const MessageRequest&)> handler);
