/*
 * Turns a mark and its maximum, both given as text, into a colour: 6 of 8 is 0.75 and green, 4 of
 * 8 amber, 3 of 8 red.
 */
#include "screens/gapanalysis/ColourBand.h"

#include "service/Numbers.h"

ColourBand colourBand(QStringView markText, QStringView maximumText)
{
    const auto mark = leadingDecimal(markText);
    const auto maximum = wholeTextNumber(maximumText);
    if (!mark || !maximum)
        return ColourBand::red;
    // A maximum of 0 cannot be divided by, so a mark above 0 counts as green and 0 as red.
    if (*maximum == 0)
        return *mark > 0 ? ColourBand::green : ColourBand::red;

    const double share = *mark / *maximum;
    return share >= 0.75 ? ColourBand::green : share >= 0.5 ? ColourBand::amber : ColourBand::red;
}
