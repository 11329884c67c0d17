// Helpers shared by the record, store and document tests.
#pragma once

#include "data/archive.h"
#include "data/archive_classes.h"
#include "datetime/names.h"
#include "datetime/time_value.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <memory>

namespace testing_records {

// Bytes from spaced hexadecimal ("00 FF 0A").
inline QByteArray Hex(const char* spaced) {
    QByteArray hex(spaced);
    hex.replace(' ', "");
    hex.replace('\n', "");
    return QByteArray::fromHex(hex);
}

inline QString ToHex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

// English names and markers ("AM", "PM") whatever the machine's locale.
class EnglishNames {
public:
    EnglishNames() : scope_(QLocale(QLocale::English, QLocale::UnitedStates)) {}

private:
    ScopedDateNames scope_;
};

inline TimeValue At(int day, int month, int year, int hour = 0, int minute = 0) {
    return MakeTime(day, month, year, hour, minute);
}

// One object written as an archive would write it inside a file.
inline QByteArray Written(const CObject& object) {
    CArchive ar = CArchive::ForStoring();
    ar.WriteObject(&object);
    return ar.TakeBytes();
}

template <class T> std::unique_ptr<T> ReadBack(const QByteArray& bytes) {
    CArchive ar = CArchive::ForLoading(bytes);
    RegisterPlannerClasses(ar);
    return ar.ReadObjectOf<T>();
}

} // namespace testing_records
