#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>

#include <algorithm>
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

/// How many pixels of the rectangle lie close to the colour.
inline int pixelsOf(const QImage& image, const QRect& rectangle, QRgb colour)
{
    const QRect shown = rectangle & image.rect();
    int close = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        for (int x = shown.left(); x <= shown.right(); ++x)
            close += colourDistance(image.pixel(x, y), colour) < 60;
    }
    return close;
}

/// How many pixels differ between two shots outside the rectangles.
inline int differencesOutside(const QImage& one, const QImage& other, const QList<QRectF>& allowed)
{
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QPointF middle(x + 0.5, y + 0.5);
            const bool inside = std::any_of(allowed.begin(), allowed.end(), [&](const QRectF& rectangle) {
                return rectangle.contains(middle);
            });
            differing += !inside && one.pixel(x, y) != other.pixel(x, y);
        }
    }
    return differing;
}
