// Bytes as a planner file's contents, printed as `tessarine --agenda` prints it. The first six bytes choose
// the start day (days after 1 January 1980), the number of days and today; the rest is the "Contents"
// stream. The agenda of any planner that reads, for any range, must be written in bounded time.
#include "data/agenda.h"
#include "data/archive_error.h"
#include "data/tessarine_doc.h"
#include "datetime/time_value.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6)
        return 0;
    const TimeValue first = MakeTime(1, 1, kFirstYear);
    const TimeValue from = AddDays(first, qFromLittleEndian<quint16>(data) % 18628);
    const int days = qFromLittleEndian<quint16>(data + 2);
    const TimeValue today = AddDays(first, qFromLittleEndian<quint16>(data + 4) % 18628);
    CTessarineDoc doc(true);
    try {
        doc.ReadContents(QByteArray(reinterpret_cast<const char*>(data + 6), qsizetype(size - 6)));
    } catch (const FileError&) {
        return 0;
    }
    QString text;
    QTextStream out(&text);
    WriteAgenda(doc, from, days, today, out);
    out.flush();
    return 0;
}
