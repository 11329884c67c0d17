#pragma once
// A postal address as contact files structure it (post office box, extended address, street, locality,
// region, postcode, country), and the free lines an address keeps it in. Where the postcode goes on the
// locality line follows the address's country: after the town in the English-speaking countries, before
// it nearly everywhere else.
#include <QString>

struct PostalParts {
    QString poBox;
    QString extended;
    QString street; // its lines separated by "\n" or "\r\n"
    QString locality;
    QString region;
    QString postcode;
    QString country;

    bool operator==(const PostalParts&) const = default;
};

// The address's lines, separated by "\r\n", in the order of its country. `countryCode` (an ISO 3166 code,
// as some programs give beside the address) serves when the country part names no country this computer
// knows; without either, the order of the user's own country serves.
QString ComposePostal(const PostalParts& parts, const QString& countryCode = {});

// The parts of an address kept as free lines: a last line naming a country is the country, the line
// before it the locality line when it holds a postcode where its country puts one, and the lines above
// the street. Lines that fit no part stay in the street, so that ComposePostal gives the lines back.
PostalParts SplitPostal(const QString& lines);
