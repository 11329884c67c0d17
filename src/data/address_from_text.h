#pragma once
// An address made from text the user pastes: a mailing label, a mail signature, an address copied out of
// another program.
#include "data/address_fields.h"

#include <QString>

// The first line names the person (a title such as "Dr" before the name, the last word with any particles
// before it the last name). A line that gives a number or an e-mail address, labelled ("Tel: ...",
// "Mobile +49 ...", "E-mail: ...") or bare, fills the next free number with its label; numbers beyond the
// four an address holds go into the notes. The other lines are the postal address.
AddressFields AddressFieldsFromText(const QString& text);
