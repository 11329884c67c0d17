#pragma once
// A translation that writes every numbered text in capitals: the section names read otherwise than in
// English, as they do in every translation, while staying as long as they are.
#include <QCoreApplication>
#include <QTranslator>

class CapitalsTranslator : public QTranslator {
public:
    CapitalsTranslator() { QCoreApplication::installTranslator(this); }
    ~CapitalsTranslator() override { QCoreApplication::removeTranslator(this); }
    CapitalsTranslator(const CapitalsTranslator&) = delete;
    CapitalsTranslator& operator=(const CapitalsTranslator&) = delete;

    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "Strings") == 0 ? QString::fromUtf8(source).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }
};
