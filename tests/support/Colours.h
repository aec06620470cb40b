#pragma once

#include <QRgb>

#include <cstdlib>

/// How far apart two colours are: the sum of how far their red, green and blue lie apart.
inline int colourDistance(QRgb one, QRgb other)
{
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
           std::abs(qBlue(one) - qBlue(other));
}
