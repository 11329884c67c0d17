#pragma once
// A real planner view on a real document, a PDF printer, and the message boxes answered, for the tests of
// the printing dialogs. Today is Thursday 10 June 2021.
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/settings.h"
#include "printing/print_section_dialog.h"
#include "sections/section_factory.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class PrintDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::writeInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
        SetMessageHandlerForTesting([this](const MessageRequest& request) {
            messages.append(request.text);
            return QMessageBox::Ok;
        });
        view.resize(900, 700);
        view.OnInitialUpdate();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("out.pdf")));
    }
    void TearDown() override { SetMessageHandlerForTesting({}); }

    // The Print dialog as the Print command opens it over the section shown.
    std::unique_ptr<CPrintSectionDialog> OpenPrintDialog() {
        auto dialog = std::make_unique<CPrintSectionDialog>(PrintContextOf(view, &printer));
        dialog->show();
        return dialog;
    }
    static QByteArray SettingsFile() {
        QFile file(Settings::fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ScopedTestClock clock{MakeTime(10, 6, 2021, 9, 0)};
    QTemporaryDir folder;
    CTessarineDoc doc{false, MakeSectionFactory()};
    CTessarineView view{&doc, nullptr};
    QPrinter printer{QPrinter::HighResolution};
    QStringList messages;
};
