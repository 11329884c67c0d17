#include "data/ical_input.h"

#include <algorithm>

namespace {

// libical trims the blanks around every value; the blanks at the edges of a text value stand in for
// themselves as these private-use characters until the text is read.
constexpr char16_t kKeptSpace = 0xE000;
constexpr char16_t kKeptTab = 0xE001;
const QByteArray kKeptSpaceUtf8 = QString(QChar(kKeptSpace)).toUtf8();
const QByteArray kKeptTabUtf8 = QString(QChar(kKeptTab)).toUtf8();

// Calendars nest a few levels deep (a calendar, an event, an alarm); libical walks and frees its tree by
// recursion, so a file nested deeper than any calendar is refused before it is parsed.
constexpr int kMaxNesting = 16;

bool IsTextProperty(QByteArrayView line) {
    for (const char* name : {"SUMMARY", "DESCRIPTION", "LOCATION"}) {
        const auto length = qsizetype(qstrlen(name));
        if (line.size() > length && qstrnicmp(line.data(), name, length) == 0 &&
            (line[length] == ':' || line[length] == ';'))
            return true;
    }
    return false;
}

// The position of the colon that ends a line's name and parameters (a quoted parameter may hold one).
qsizetype ValueStart(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i + 1;
    }
    return -1;
}

QByteArray Kept(char blank) {
    return blank == '\t' ? kKeptTabUtf8 : kKeptSpaceUtf8;
}

void AppendLine(QByteArray& out, QByteArrayView line, bool keepBlanks) {
    const qsizetype value = keepBlanks && IsTextProperty(line) ? ValueStart(line) : -1;
    if (value < 0) {
        out += line;
        return;
    }
    qsizetype first = value;
    qsizetype last = line.size();
    while (first < last && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    while (last > first && (line[last - 1] == ' ' || line[last - 1] == '\t'))
        --last;
    out += line.first(value);
    for (qsizetype i = value; i < first; ++i)
        out += Kept(line[i]);
    out += line.sliced(first, last - first);
    for (qsizetype i = last; i < line.size(); ++i)
        out += Kept(line[i]);
}

} // namespace

QByteArray PreparedCalendarText(const QByteArray& bytes) {
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // A file that already holds the stand-ins is read as libical reads it.
    const bool keepBlanks = !text.contains(kKeptSpaceUtf8) && !text.contains(kKeptTabUtf8);
    QByteArray out;
    out.reserve(text.size());
    QByteArray line;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        QByteArrayView piece = text.sliced(pos, end - pos);
        if (piece.endsWith('\r'))
            piece.chop(1);
        // A line that begins with a blank continues the one before it.
        if (!piece.isEmpty() && (piece[0] == ' ' || piece[0] == '\t') && !line.isEmpty()) {
            line += piece.sliced(1);
        } else {
            if (!line.isEmpty()) {
                AppendLine(out, line, keepBlanks);
                out += "\r\n";
            }
            line = piece.toByteArray();
        }
        pos = end + 1;
    }
    if (!line.isEmpty()) {
        AppendLine(out, line, keepBlanks);
        out += "\r\n";
    }
    return out;
}

QString TextAsWritten(const char* utf8) {
    QString text = QString::fromUtf8(utf8);
    text.replace(QChar(kKeptSpace), u' ');
    text.replace(QChar(kKeptTab), u'\t');
    return text;
}

bool NestsTooDeep(const QByteArray& bytes) {
    int depth = 0;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        const auto line = QByteArrayView(bytes).sliced(pos, end - pos);
        if (line.size() >= 6 && qstrnicmp(line.data(), "BEGIN:", 6) == 0 && ++depth > kMaxNesting)
            return true;
        if (line.size() >= 4 && qstrnicmp(line.data(), "END:", 4) == 0)
            depth = std::max(0, depth - 1);
        pos = end + 1;
    }
    return false;
}

bool IsDamagedLine(icalproperty* error) {
    icalparameter* type = icalproperty_get_first_parameter(error, ICAL_XLICERRORTYPE_PARAMETER);
    const char* text = icalproperty_get_xlicerror(error);
    return !(type && icalparameter_get_xlicerrortype(type) == ICAL_XLICERRORTYPE_VALUEPARSEERROR && text &&
             qstrncmp(text, "No value for ", 13) == 0);
}

bool HoldsDamagedLine(icalcomponent* comp) {
    for (icalproperty* p = icalcomponent_get_first_property(comp, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(comp, ICAL_XLICERROR_PROPERTY)) {
        if (IsDamagedLine(p))
            return true;
    }
    for (icalcomponent* child = icalcomponent_get_first_component(comp, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(comp, ICAL_ANY_COMPONENT)) {
        if (HoldsDamagedLine(child))
            return true;
    }
    return false;
}
