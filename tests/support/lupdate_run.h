/*
 * Runs lupdate over the source folder once for the whole suite, reads the .ts file it writes and
 * keeps each message in a set that Found searches. The results are static, so every test of the
 * suite shares them, and each test is skipped when the run did not complete.
 */
#pragma once
// Qt's lupdate run once over the sources as a translator would, and the messages it found: a test asks
// whether a text it saw translated is one lupdate can hand to a translator.
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

using Message = std::tuple<QString, QString, QString>; // context, source, disambiguation

class LupdateTest : public ::testing::Test {
public:
    // All three parts must match exactly; an empty `number` finds only messages without a
    // disambiguation.
    static bool Found(const char* context, const QString& source, const QString& number = {}) {
        return found_.count({QString::fromLatin1(context), source, number}) == 1;
    }

protected:
    static void SetUpTestSuite() {
        const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
        // Leaves `ran_` false, so SetUp skips the tests instead of failing them.
        if (!QFileInfo(lupdate).isExecutable())
            return;
        QTemporaryDir folder;
        const QString ts = folder.filePath(QStringLiteral("tessarine.ts"));
        QProcess run;
        run.start(lupdate, {QStringLiteral(TESSARINE_SOURCE_DIR "/src"), QStringLiteral("-ts"), ts});
        ASSERT_TRUE(run.waitForFinished(60000));
        warnings_ = QString::fromLocal8Bit(run.readAllStandardError());
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        Message message;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // A context's name comes before its messages, so it is remembered for them. Each
            // message starts with empty parts, so one without a comment does not keep the previous
            // one's, and it is stored at its translation element, after source and comment have
            // been read.
            const auto name = xml.name();
            if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message")
                message = {context, {}, {}};
            else if (name == u"source")
                std::get<1>(message) = xml.readElementText();
            else if (name == u"comment")
                std::get<2>(message) = xml.readElementText();
            else if (name == u"translation")
                found_.insert(message);
        }
        ran_ = true;
    }
    void SetUp() override {
        if (!ran_)
            GTEST_SKIP() << "Qt's lupdate is not installed (qt6-l10n-tools)";
    }
    static inline bool ran_ = false;
    static inline QString warnings_;
    static inline std::set<Message> found_;
};
