#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstdlib>

/// How far apart two colours are: the sum of how far their red, green and blue lie apart.
inline int colourDistance(QRgb one, QRgb other)
{
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
           std::abs(qBlue(one) - qBlue(other));
}

/// How many pixels of the rectangle are dark enough to be ink on a light ground.
inline int inkIn(const QImage& image, const QRect& rectangle)
{
    int dark = 0;
    for (int y = rectangle.top(); y <= rectangle.bottom(); ++y) {
        for (int x = rectangle.left(); x <= rectangle.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 200;
    }
    return dark;
}
