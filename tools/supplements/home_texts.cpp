// The "Home" group.
#include "supplements/group_texts.h"

namespace shipped_supplements {

// Appends three supplements to whatever the list already holds. The group string must stay exactly
// "Home" in each: WriteAll uses it as the folder name and GroupIcon compares it to find the house.
void AddHome(std::vector<Supplement>& out) {
    // HeadingPicture looks this title up to find the pot, so renaming it here alone drops the
    // .BMP. In the oven table the fan column is the °C column less 20, and °F goes up by 25 a row,
    // so it is rounded: 180 °C is exactly 356 °F but is given as 350.
    out.push_back({"Home", "Cooking Conversions", QStringLiteral(R"({HEADING1}Cooking Conversions
{NORMAL}Recipes from different countries measure differently. Weighing is the most reliable; spoons and cups vary a little from kitchen to kitchen.
{HEADING2}Oven temperatures
{TABLEHEADING}Gas mark^°C^°C fan^°F^Description
{TABLETEXT}1^140^120^275^very low
2^150^130^300^low
3^170^150^325^moderately low
4^180^160^350^moderate
5^190^170^375^moderately hot
6^200^180^400^hot
7^220^200^425^hot
8^230^210^450^very hot
9^240^220^475^very hot
{HEADING2}Spoons and cups
{TABLEHEADING}Measure^Millilitres
{TABLETEXT}1 teaspoon^5
1 dessert spoon^10
1 tablespoon^15
1 US cup^about 240
1 UK pint^568
1 US pint^473
{HEADING2}A cup of...
{LIST2}Plain flour^about 125 g
Caster sugar^about 200 g
Butter^about 225 g
Rice (uncooked)^about 185 g
Oats^about 90 g
{HEADING3}Weights
{LIST}*^1 ounce is about 28 g; for cooking, 25 g or 30 g will do.
*^1 pound is about 450 g.
*^A "stick" of butter in American recipes is 113 g.
)")});

    // Quotation marks need no escape in a raw string, but a closing bracket directly followed by
    // one would end the text early. The line break before the closing bracket gives the last
    // paragraph its line end too.
    out.push_back({"Home", "Stain Removal", QStringLiteral(R"({HEADING1}Stain Removal
{NORMAL}Act quickly, blot rather than rub, and work from the outside of the stain inwards so that it does not spread. Always test a cleaner on a hidden part of the fabric first, and read the care label.
{HEADING2}Common stains
{LIST2}Coffee, tea^Rinse from the back with cold water, then wash with a biological detergent.
Red wine^Blot, cover with plenty of salt or rinse with soda water, then wash as soon as you can.
Grass^Rub in a little liquid detergent and leave it for a while before washing.
Grease, oil^Sprinkle on talc or cornflour to draw out the oil, brush it off, then wash at the hottest safe temperature.
Blood^Use cold water only; hot water sets it. Soak, then wash.
Ink^Dab with rubbing alcohol on a cloth, changing the cloth as the ink lifts.
Candle wax^Let it harden, scrape off what you can, then iron through brown paper to lift the rest.
Chewing gum^Freeze it with an ice cube in a bag, then pick it off.
Mud^Let it dry completely, brush it off, then treat any mark left.
{HEADING3}Never
{LIST}*^Never mix bleach with other cleaners: some combinations give off harmful gases.
*^Never put a stained garment in a hot dryer until the stain has gone; heat fixes it.
{DEFAULT}For silk, wool, leather and anything marked "dry clean only", take the stain to a dry cleaner and tell them what it is.
)")});

    // The title names the file, "First-Aid Kit.Sup", while the longer heading is only text, so
    // either can change alone. Each table row needs two "^" to fill three cells; commas inside a
    // cell do not split it.
    out.push_back({"Home", "First-Aid Kit", QStringLiteral(R"({HEADING1}A First-Aid Kit for the Home
{NORMAL}Keep the kit in a dry place that everyone knows and children cannot reach. Check it twice a year and replace what has been used or has passed its date.
{TABLEHEADING}Item^How many^What for
{TABLETEXT}Plasters in assorted sizes^20^small cuts
Sterile gauze dressings, small and large^4 each^covering wounds
Crepe roller bandages^2^supporting sprains
Triangular bandages^2^slings
Adhesive tape^1 roll^holding dressings
Safety pins^6^fastening bandages
Disposable gloves^2 pairs^protecting you
Tweezers^1^splinters
Scissors^1^cutting dressings
Thermometer^1^checking a fever
Antiseptic wipes^10^cleaning around wounds
Eyewash and eye pads^1 each^grit in the eye
Cold pack^1^bumps and sprains
{HEADING3}Also useful
{LIST}*^Painkillers suited to the adults and children of the house
*^Antihistamine tablets or cream for stings and allergies
*^Sun cream and after-sun lotion
*^A list of emergency numbers and the family doctor's number
)")});
}

// Builds a new list on every call, and the order of the calls is the order in which WriteAll
// writes. A further group needs its call here and an entry in GroupIcon's table, or writing its
// icon fails.
std::vector<Supplement> All() {
    std::vector<Supplement> all;
    AddReference(all);
    AddCalendar(all);
    AddTravel(all);
    AddHome(all);
    return all;
}

} // namespace shipped_supplements
