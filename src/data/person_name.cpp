#include "data/person_name.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Kept in lower case: the comparison folds the word's case.
const char16_t* const kParticles[] = {u"al",  u"bin", u"da",  u"das", u"de",  u"del", u"della", u"der",
                                      u"des", u"di",  u"do",  u"dos", u"du",  u"el",  u"ibn",   u"la",
                                      u"le",  u"les", u"ten", u"ter", u"van", u"von", u"zu"};

const char16_t* const kTitles[] = {u"dame", u"dr", u"frau", u"herr", u"lady", u"lord", u"miss", u"mlle",
                                   u"mme",  u"mr", u"mrs",  u"ms",   u"mx",   u"prof", u"rev",  u"sir"};

template <std::size_t N> bool InList(QStringView word, const char16_t* const (&list)[N]) {
    return std::any_of(std::begin(list), std::end(list), [word](const char16_t* entry) {
        return word.compare(QStringView(entry), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

bool IsSurnameParticle(QStringView word) {
    return InList(word, kParticles);
}

void SplitPersonName(const QString& text, const QString& title, QString& first, QString& last) {
    qsizetype blank = text.lastIndexOf(u' ');
    if (blank < 0) {
        first = title.isEmpty() ? text : QString();
        last = title.isEmpty() ? QString() : text;
        return;
    }
    // Particles join the last name, as long as a first name stays before them.
    while (blank > 0) {
        const qsizetype before = text.lastIndexOf(u' ', blank - 1);
        if (before < 0 || !IsSurnameParticle(QStringView(text).mid(before + 1, blank - before - 1)))
            break;
        blank = before;
    }
    // A run of blanks before the last name leaves none at the end of the first.
    first = text.left(blank).trimmed();
    last = text.mid(blank + 1);
}

QString TakeNameTitle(QString& name) {
    const qsizetype blank = name.indexOf(u' ');
    if (blank <= 0)
        return {};
    QStringView word = QStringView(name).left(blank);
    if (word.endsWith(u'.'))
        word.chop(1);
    if (!InList(word, kTitles))
        return {};
    QString title = word.toString();
    name = name.mid(blank + 1).trimmed();
    return title;
}
