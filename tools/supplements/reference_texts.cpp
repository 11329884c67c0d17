// The "Reference" group.
#include "supplements/group_texts.h"

namespace shipped_supplements {

// Appends five supplements, in the order they will be written. The shared group string "Reference"
// puts them in one folder and selects the ruler icon.
void AddReference(std::vector<Supplement>& out) {
    // This title is also a key in HeadingPicture, which gives it the ruler. Closing zeros, as in
    // 6.350 and 0.09290, show the four-figure precision and should stay. For example, 10 miles ×
    // 1.609 is 16.09 km, and 16.09 / 1.609 is 10 again; 37 °C gives 37 × 9 / 5 + 32 = 98.6 °F.
    out.push_back({"Reference", "Conversions", QStringLiteral(R"({HEADING1}Metric and Imperial
{NORMAL}Multiply by the factor to go from the left-hand unit to the right-hand one; divide to go back. Factors are rounded to four significant figures.
{HEADING2}Length
{TABLEHEADING}From^To^Multiply by
{TABLETEXT}inches^millimetres^25.4
feet^metres^0.3048
yards^metres^0.9144
miles^kilometres^1.609
nautical miles^kilometres^1.852
{HEADING2}Weight
{TABLEHEADING}From^To^Multiply by
{TABLETEXT}ounces^grams^28.35
pounds^kilograms^0.4536
stones^kilograms^6.350
short tons (US)^tonnes^0.9072
long tons (UK)^tonnes^1.016
{HEADING2}Volume
{TABLEHEADING}From^To^Multiply by
{TABLETEXT}UK pints^litres^0.5683
US pints^litres^0.4732
UK gallons^litres^4.546
US gallons^litres^3.785
{HEADING2}Area
{TABLEHEADING}From^To^Multiply by
{TABLETEXT}square feet^square metres^0.09290
acres^hectares^0.4047
square miles^square kilometres^2.590
{HEADING2}Temperature
{NORMAL}To turn Celsius into Fahrenheit, multiply by 9, divide by 5 and add 32. To go the other way, take 32 away, multiply by 5 and divide by 9.
{LIST}*^Water freezes at 0 °C, which is 32 °F.
*^A comfortable room is about 20 °C, or 68 °F.
*^Normal body temperature is about 37 °C, or 98.6 °F.
*^Water boils at 100 °C, or 212 °F, at sea level.
)")});

    // The tables differ in width, so a new row must match the heading above it: shoes take four
    // cells, collars two. Collars are inches × 2.54 rounded to a whole centimetre: 15½ gives
    // 39.37, shown as 39. Halved paper sides round down: 297 / 2 is 148.5, so A5 is 148 wide. The
    // DL envelope fits because A4 folded in three is 99 × 210 mm.
    out.push_back({"Reference", "Sizes", QStringLiteral(R"({HEADING1}Clothing and Paper Sizes
{DEFAULT}Clothing sizes differ between makers; treat these rows as a starting point and try things on.
{HEADING2}Women's dresses and tops
{TABLEHEADING}UK^Europe^US
{TABLETEXT}8^36^4
10^38^6
12^40^8
14^42^10
16^44^12
18^46^14
{HEADING2}Men's shirts (collar)
{TABLEHEADING}Inches^Centimetres
{TABLETEXT}14½^37
15^38
15½^39
16^41
16½^42
17^43
{HEADING2}Shoes (approximate)
{TABLEHEADING}UK^Europe^US men^US women
{TABLETEXT}4^37^5^6½
5^38^6^7½
6^39^7^8½
7^40½^8^9½
8^42^9^10½
9^43^10^11½
10^44½^11^12½
{HEADING2}Paper
{NORMAL}The A sizes halve at each step: fold an A4 sheet across its long side and you have two A5 sheets. Every A sheet has sides in the ratio 1 to the square root of 2.
{TABLEHEADING}Size^Millimetres^Inches
{TABLETEXT}A3^297 × 420^11.7 × 16.5
A4^210 × 297^8.3 × 11.7
A5^148 × 210^5.8 × 8.3
A6^105 × 148^4.1 × 5.8
B5^176 × 250^6.9 × 9.8
US Letter^216 × 279^8.5 × 11
US Legal^216 × 356^8.5 × 14
{HEADING3}Envelopes
{LIST2}DL^110 × 220 mm: takes an A4 sheet folded in three.
C5^162 × 229 mm: takes an A4 sheet folded once.
C4^229 × 324 mm: takes an A4 sheet flat.
)")});

    // Countries are in alphabetical order, so a new one goes in its place. The codes are stored
    // without "+" or an exit code, as the paragraph above them explains: a call from Germany to
    // Britain starts 00 44. The emergency numbers also appear in the "First Aid" supplement of the
    // Travel group, so change both together.
    out.push_back({"Reference", "Dialling Codes", QStringLiteral(R"({HEADING1}International Dialling Codes
{NORMAL}To call abroad, dial your country's exit code (00 in most of the world, 011 from North America), then the country code below, then the number without its leading 0. From a mobile phone, "+" stands for the exit code.
{TABLEHEADING}Country^Code
{TABLETEXT}Argentina^54
Australia^61
Austria^43
Belgium^32
Brazil^55
Canada^1
China^86
Denmark^45
Egypt^20
Finland^358
France^33
Germany^49
Greece^30
Hong Kong^852
India^91
Ireland^353
Italy^39
Japan^81
Mexico^52
Netherlands^31
New Zealand^64
Norway^47
Poland^48
Portugal^351
Singapore^65
South Africa^27
South Korea^82
Spain^34
Sweden^46
Switzerland^41
Thailand^66
Turkey^90
United Kingdom^44
United States^1
{HEADING4}Emergency numbers
{LIST}112^works across the European Union and on most mobile networks elsewhere.
911^United States, Canada and Mexico.
999^United Kingdom (112 works there too).
000^Australia.
)")});

    // Rows run from west to east by standard offset, not by name. Negative offsets use the true
    // minus sign, so a search for "-5:00" typed with a hyphen finds nothing. The last column adds
    // an hour in the city's own summer: New York goes from −5:00 to −4:00 and Sydney from +10:00
    // to +11:00, at opposite times of the year.
    out.push_back({"Reference", "Time Zones", QStringLiteral(R"({HEADING1}Time Zones of Major Cities
{NORMAL}Offsets are from Coordinated Universal Time (UTC) in standard time. Many of these places move their clocks forward by an hour in their summer; the last column says whether they do.
{TABLEHEADING}City^Standard offset^Summer time
{TABLETEXT}Honolulu^−10:00^no
Anchorage^−9:00^yes
Los Angeles^−8:00^yes
Vancouver^−8:00^yes
Denver^−7:00^yes
Chicago^−6:00^yes
Mexico City^−6:00^no
New York^−5:00^yes
Toronto^−5:00^yes
Bogotá^−5:00^no
Lima^−5:00^no
Caracas^−4:00^no
Buenos Aires^−3:00^no
São Paulo^−3:00^no
Reykjavik^0:00^no
London^0:00^yes
Dublin^0:00^yes
Lisbon^0:00^yes
Paris^+1:00^yes
Berlin^+1:00^yes
Madrid^+1:00^yes
Rome^+1:00^yes
Lagos^+1:00^no
Athens^+2:00^yes
Cairo^+2:00^yes
Johannesburg^+2:00^no
Istanbul^+3:00^no
Moscow^+3:00^no
Nairobi^+3:00^no
Dubai^+4:00^no
Karachi^+5:00^no
Delhi^+5:30^no
Kathmandu^+5:45^no
Bangkok^+7:00^no
Beijing^+8:00^no
Singapore^+8:00^no
Tokyo^+9:00^no
Seoul^+9:00^no
Sydney^+10:00^yes
Auckland^+12:00^yes
{DEFAULT}Governments change these rules from time to time; check before an important call.
)")});

    // The limit of 3999 follows from the rule in the last paragraph: MMMCMXCIX is 3000 + 900 + 90
    // + 9, and 4000 would need a fourth M. In the list of pairs the tab comes after the first
    // letters only; the second pair is part of the second cell, so three rows hold six pairs.
    out.push_back({"Reference", "Roman Numerals", QStringLiteral(R"({HEADING1}Roman Numerals
{NORMAL}Seven letters make every number from 1 to 3999. Letters are written from the largest value down and their values added. A smaller letter written just before a larger one is taken away from it instead; only I, X and C are used that way, and only before the next two letters up.
{TABLEHEADING}Letter^Value
{TABLETEXT}I^1
V^5
X^10
L^50
C^100
D^500
M^1000
{HEADING3}The six pairs that subtract
{LIST}IV^4, and IX 9
XL^40, and XC 90
CD^400, and CM 900
{HEADING3}Worked examples
{LIST2}XIV^10 + 4 = 14
XCIX^90 + 9 = 99
MCMLXXXIV^1000 + 900 + 80 + 4 = 1984
MMXXVI^2000 + 20 + 6 = 2026
{NORMAL}No letter is written more than three times in a row, so 4 is IV rather than IIII, although some clock faces keep the older IIII.
)")});
}

} // namespace shipped_supplements
