#pragma once

#include <QStringView>

/// How much of a skill's maximum a mark reaches, as the state picture of its tile.
enum class ColourBand { red = 2, amber = 3, green = 4 };

/// Green from three quarters, amber from a half. Whatever gives no share, such as an empty mark, is red.
ColourBand colourBand(QStringView markText, QStringView maximumText);
