#pragma once
// A translator that marks every text it is asked for, and the texts a window shows of its own: with the
// translator installed, each of those texts must carry the mark, or it was written past the translation.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

inline const QChar kMark(0x2063); // invisible separator: shows nothing, so the dialogs lay out as usual

// While it lives, translates every text into itself with each line behind the mark, remembering the context
// it was asked under.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { EXPECT_TRUE(QCoreApplication::installTranslator(this)); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(n);
        if (source == nullptr || *source == '\0')
            return {};
        contexts_.insert(QString::fromUtf8(context));
        asked_.append(
            {QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation)});
        // Each line marked: some texts are cut at their line breaks (a prompt and its tool tip).
        return kMark + QString::fromUtf8(source).replace(u'\n', QString(u'\n') + kMark);
    }
    bool isEmpty() const override { return false; }

    mutable QSet<QString> contexts_;
    mutable QList<std::tuple<QString, QString, QString>> asked_; // context, source, disambiguation
};

// The texts under `root` that a widget shows of its own, each named by where it stands.
inline QList<std::pair<QString, QString>> OwnTexts(QWidget* root) {
    QList<std::pair<QString, QString>> texts;
    const auto add = [&](QWidget* widget, const char* what, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.append({QStringLiteral("%1 %2 \"%3\"")
                              .arg(QString::fromLatin1(widget->metaObject()->className()),
                                   QString::fromLatin1(what), text),
                          text});
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        add(widget, "title", widget->windowTitle()); // a window's, a bar's, a page's
        add(widget, "tool tip", widget->toolTip());
        add(widget, "what's this", widget->whatsThis());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, "label", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, "button", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            add(widget, "box", box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(widget, "placeholder", edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                add(widget, "entry", combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, "tab", tabs->tabText(i));
        if (auto* tree = qobject_cast<QTreeWidget*>(widget); tree && !tree->isHeaderHidden())
            for (int i = 0; i < tree->columnCount(); ++i)
                add(widget, "column", tree->headerItem()->text(i));
    }
    return texts;
}

// Every text `root` shows of its own carries the mark, but for those in `data`, which come from records
// and files and are shown as they are.
inline void ExpectAllMarked(QWidget* root, const QStringList& data = {}) {
    const auto texts = OwnTexts(root);
    EXPECT_FALSE(texts.isEmpty());
    for (const auto& [where, text] : texts)
        EXPECT_TRUE(text.contains(kMark) || data.contains(text)) << where.toStdString();
}
