#pragma once
// A real planner view on a real document, a PDF printer, and the message boxes answered, for the tests of
// the printing dialogs. Today is Thursday 10 June 2021.
#include "binder/tessarine_view.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "printing/print_section_dialog.h"
#include "sections/section_factory.h"
#include "support/message_recorder.h"

#include <QFile>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

class PrintDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from no print settings at all.
        QSettings(QString::fromLatin1(Settings::kOrganisation), QString::fromLatin1(Settings::kApplication))
            .remove(QStringLiteral("Printing"));
        Settings::WriteInt(Settings::kAnimatePages, 0);
        view_.resize(900, 700);
        view_.OnInitialUpdate();
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(folder_.filePath(QStringLiteral("out.pdf")));
    }

    // The Print dialog as the Print command opens it over the section shown.
    std::unique_ptr<CPrintSectionDialog> OpenPrintDialog() {
        auto dialog = std::make_unique<CPrintSectionDialog>(PrintContextOf(view_, &printer_));
        Show(*dialog);
        return dialog;
    }
    // Shown and active, so that its fields take the focus as a user's clicks give it.
    static void Show(QWidget& window) {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static QByteArray SettingsFile() {
        QFile file(Settings::FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    MessageRecorder recorder_;
    ScopedTestClock clock_{MakeTime(10, 6, 2021, 9, 0)};
    QTemporaryDir folder_;
    CTessarineDoc doc_{false, MakeSectionFactory()};
    CTessarineView view_{&doc_, nullptr};
    QPrinter printer_{QPrinter::HighResolution};
};
