#pragma once

#include "drawing/Painted.h"

#include <QFont>

/// The board's fixed pictures: papers, instruments and the stamp. Papers and ruler share one centimetre.
class Artwork : public Painted {
    Q_OBJECT
    Q_PROPERTY(Kind kind MEMBER kind NOTIFY changed)
    Q_PROPERTY(QColor ink MEMBER ink NOTIFY changed)
    Q_PROPERTY(QColor fill MEMBER fill NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER font NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(QRectF shape MEMBER shape NOTIFY changed)
    Q_PROPERTY(double angle MEMBER angle NOTIFY changed)

public:
    enum class Kind { Pie, Squares, Graph, Isometric, Dots, Plain, Ruler, Protractor, Arm, Knob, Stamp };
    Q_ENUM(Kind)

    explicit Artwork(QQuickItem* parent = nullptr);

    Kind kind = Kind::Squares;
    QColor ink;
    QColor fill = Qt::transparent;
    QFont font;
    QString text;
    /// The picture's rectangle in coordinates of its own; an arm runs from its first corner to the opposite.
    /// Its centre is put on the item's, and it is turned by `angle` about that.
    QRectF shape;
    double angle = 0;

Q_SIGNALS:
    void changed();

private:
    void draw(QPainter& painter) const override;
};
