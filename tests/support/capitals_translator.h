#pragma once
// A translation that writes every text of one context in capitals (the numbered texts unless told): the
// names read otherwise than in English, as they do in every translation, while staying as long as they are.
#include <QByteArray>
#include <QCoreApplication>
#include <QTranslator>

class CapitalsTranslator : public QTranslator {
public:
    explicit CapitalsTranslator(const char* context = "Strings") : context_(context) {
        QCoreApplication::installTranslator(this);
    }
    ~CapitalsTranslator() override { QCoreApplication::removeTranslator(this); }
    CapitalsTranslator(const CapitalsTranslator&) = delete;
    CapitalsTranslator& operator=(const CapitalsTranslator&) = delete;

    QString translate(const char* context, const char* source, const char*, int) const override {
        return context_ == context ? QString::fromUtf8(source).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray context_;
};
