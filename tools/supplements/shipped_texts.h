#pragma once
// The shipped supplements: their groups, titles and marked-up text. In the text "^" stands for a tab and
// each line is one paragraph; the writer turns line ends into CR LF.
#include <QString>

#include <vector>

namespace shipped_supplements {

struct Supplement {
    QString group;
    QString title;
    QString text;
    bool complemented = false; // stored with every byte inverted, as the format allows
};

std::vector<Supplement> All();

} // namespace shipped_supplements
