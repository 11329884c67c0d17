// The "Travel" group.
#include "supplements/group_texts.h"

namespace shipped_supplements {

// Appends four supplements to the list. Each title becomes a file name, as in "Tipping.Sup", so it
// must not contain characters such as "/". The group string "Travel" names the folder and selects
// the suitcase icon.
void AddTravel(std::vector<Supplement>& out) {
    // HeadingPicture finds the suitcase by this exact title. The "[ ]" boxes are ordinary
    // characters followed by a tab; nothing in the writer treats them specially. The list tag is
    // given again after each heading, on the first item only. The gadgets entry refers to "Plugs
    // and Voltages" by its title, so renaming that supplement means changing this line as well.
    out.push_back({"Travel", "Packing List", QStringLiteral(R"({HEADING1}Packing List
{NORMAL}Lay everything out on the bed before it goes in the case, and tick it off here. Then take half of the clothes back out.
{HEADING2}Papers and money
{LIST}[ ]^Passport, with six months left on it for many countries
[ ]^Visas, tickets and booking references
[ ]^Travel insurance details and the insurer's phone number
[ ]^Driving licence
[ ]^Cards, and a little local cash
[ ]^Copies of the above, kept apart from the originals
{HEADING2}Clothes
{LIST}[ ]^Underwear and socks for each day, plus one
[ ]^Something warm, even for a hot country
[ ]^A light waterproof
[ ]^Comfortable shoes for walking
[ ]^Swimwear
[ ]^Something smarter for an evening out
{HEADING2}Wash bag
{LIST}[ ]^Toothbrush and toothpaste
[ ]^Soap or shower gel, shampoo
[ ]^Razor, deodorant
[ ]^Sun cream and lip balm
[ ]^Medicines you take, in their packs, with a copy of the prescription
{HEADING2}Gadgets
{LIST}[ ]^Phone and charger
[ ]^Plug adaptor (see Plugs and Voltages)
[ ]^Headphones
[ ]^Spare glasses or contact lenses
{HEADING3}Before you lock the door
{LIST2}Water^Turn off the main tap for a long trip.
Heating^Set it low, not off, in a freezing winter.
Post^Ask a neighbour to collect it.
Bins^Empty them.
)")});

    // This is a separate supplement from "First-Aid Kit" in the Home group, and with no entry in
    // HeadingPicture it gets no .BMP. The step numbers are typed by hand, so adding or moving a
    // step means renumbering the rest. The emergency numbers repeat those in "Dialling Codes" and
    // have to agree with them. Each problem has its own heading and then a {NORMAL} paragraph, and
    // that paragraph must stay on one line, because a line break would start a new one.
    out.push_back({"Travel", "First Aid", QStringLiteral(R"({HEADING1}First Aid Basics
{DEFAULT}This is a reminder, not a course. A few hours' training with a recognised first-aid organisation is worth more than any page.
{HEADING2}First, stay safe
{LIST}1.^Check for danger to yourself and others before you go near.
2.^Call the emergency number (112 in Europe, 911 in North America, 999 in the UK, 000 in Australia) or send someone to call.
3.^Talk to the person. If they do not answer and are not breathing normally, start chest compressions and follow the call handler's instructions.
{HEADING2}Common problems
{HEADING4}Bleeding
{NORMAL}Press firmly on the wound with a clean pad and keep pressing. Raise the injured part if you can. If blood soaks through, add another pad on top rather than lifting the first.
{HEADING4}Burns
{NORMAL}Cool the burn under cool running water for twenty minutes. Take off rings or watches near it before it swells. Cover it loosely with cling film or a clean plastic bag. Do not use ice, butter or creams.
{HEADING4}Choking
{NORMAL}Encourage the person to cough. If that fails, give up to five sharp blows between the shoulder blades with the heel of your hand, then up to five abdominal thrusts, and call for help if it has not cleared.
{HEADING4}Sprains
{NORMAL}Rest the joint, hold something cold wrapped in a cloth against it for up to twenty minutes at a time, support it with a bandage and keep it raised.
{HEADING4}Heat exhaustion
{NORMAL}Move the person somewhere cool, have them lie down with their legs raised, and give them water to sip. Get help at once if they become confused or stop sweating.
{HEADING3}What to tell the emergency services
{LIST2}Where^The address or a landmark; on a road, the direction of travel.
What^What happened and how many people are hurt.
Who^Their age, whether they are awake and breathing.
)")});

    // Only "^" separates cells, so semicolons and commas can be used freely inside them, as in the
    // row for France. Each row has three cells, and where no tip is given the cell says so in
    // words rather than being left empty. The percent signs need no escape, because the writer
    // only replaces tabs and line ends and never uses the text as a format string. The countries
    // are not in alphabetical order here, unlike those in "Dialling Codes".
    out.push_back({"Travel", "Tipping", QStringLiteral(R"({HEADING1}Tipping Customs by Country
{NORMAL}Habits change and differ between town and country, so treat this as a rough guide. A service charge already on the bill usually means no further tip is expected.
{TABLEHEADING}Country^Restaurants^Taxis
{TABLETEXT}United States^15-20% is normal^about 15%
Canada^15-20%^10-15%
Mexico^10-15%^not expected
United Kingdom^10-12.5% when not included^round up
Ireland^about 10%^round up
France^service is included; leave small change^round up
Germany^round up 5-10%, said as you pay^round up
Italy^a cover charge is usual; small change^not expected
Spain^small change or up to 10%^round up
Netherlands^round up or 5-10%^round up
Greece^5-10%^round up
Turkey^about 10%^round up
Egypt^10% on top of any service charge^agree the fare first
South Africa^10-15%^about 10%
India^about 10% where none is charged^not expected
China^not expected^not expected
Japan^not done; it can embarrass^not done
Thailand^small change^round up
Australia^not expected; 10% for good service^round up
New Zealand^not expected^not expected
{HEADING3}Other people who are often tipped
{LIST}*^Hotel porters: a small note per bag in countries where tipping is usual.
*^Tour guides: something at the end of a good day out.
*^Hairdressers: as for restaurants, in the United States and Canada.
)")});

    // Countries that share every value share a row, with commas inside the first cell; if one of
    // them changes, it needs a row of its own. The warning in the first paragraph follows from
    // power rising with the square of the voltage: a simple 230 V heater on 120 V gives (120 /
    // 230)², or about 27%, of its heat, while a 120 V one on 230 V would draw about 3.7 times its
    // rated power. Units are written in each cell because some hold two values, such as "127 V or
    // 220 V".
    out.push_back({"Travel", "Plugs and Voltages", QStringLiteral(R"({HEADING1}Electrical Plugs and Voltages
{NORMAL}Before you plug in, check two things: that the plug fits, and that the appliance accepts the local voltage. Most phone and laptop chargers are marked 100-240 V and only need an adaptor. A hair dryer made for 230 V will not work well on 120 V, and one made for 120 V can burn out on 230 V.
{TABLEHEADING}Country^Plug types^Voltage^Frequency
{TABLETEXT}United Kingdom, Ireland^G^230 V^50 Hz
France, Belgium^C, E^230 V^50 Hz
Germany, Austria, Spain, Netherlands^C, F^230 V^50 Hz
Italy^C, F, L^230 V^50 Hz
Switzerland^C, J^230 V^50 Hz
United States, Canada^A, B^120 V^60 Hz
Mexico^A, B^127 V^60 Hz
Brazil^C, N^127 V or 220 V^60 Hz
Japan^A, B^100 V^50 or 60 Hz
China^A, C, I^220 V^50 Hz
India^C, D, M^230 V^50 Hz
South Africa^C, M, N^230 V^50 Hz
Australia, New Zealand^I^230 V^50 Hz
{HEADING3}The plug types in brief
{LIST2}A, B^Two flat parallel pins; B adds a round earth pin.
C^Two round pins, the common European plug for small appliances.
E, F^Two round pins with an earth clip (F) or an earth hole (E).
G^Three rectangular pins in a triangle.
I^Two flat pins in a V, with or without a third.
J, L, N^Three round pins in a row or a triangle, each country its own spacing.
)")});
}

} // namespace shipped_supplements
