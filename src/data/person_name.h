#pragma once
// A person's name as typed in one line: where the first name ends and the last name begins, and the
// title that may stand before both.
#include <QString>
#include <QStringView>

// The small words that belong to the last name that follows them, in many languages: "van", "von",
// "de", "da", "bin", "al" and the like, compared without regard to case.
bool IsSurnameParticle(QStringView word);

// Splits a name into first and last names at the last blank, the particles before the last word going
// with it ("Dick van Dyke": "Dick", "van Dyke"); a single word is the last name after a title ("Mr
// Smith") and the first name without one.
void SplitPersonName(const QString& text, const QString& title, QString& first, QString& last);

// Takes a title ("Dr", "Mrs.", "Prof") off the front of `name` and returns it, without its full stop;
// none when the name does not begin with one or is nothing else.
QString TakeNameTitle(QString& name);
