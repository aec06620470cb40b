#pragma once

#include <QImage>
#include <QQuickPaintedItem>

/// An item painted at the window's own resolution, so that it stays sharp however the display is scaled.
/// While hidden it paints nothing and holds no texture.
class Painted : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit Painted(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

    /// Makes the kinds of painted item known to QML, as the module Drawing.Painted.
    static void registerTypes();

    /// An area of `root` on white: every visible Painted item in it, wherever `root` stands on the display.
    static QImage pictureOf(const QQuickItem& root, const QRect& area);

    void paint(QPainter* painter) override;

protected:
    /// Draws the item in its own coordinates.
    virtual void draw(QPainter& painter) const = 0;

    static void smooth(QPainter& painter);
    void repaint();

private:
    static void drawTree(QPainter& painter, const QQuickItem& root, const QQuickItem& item);

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

/// A bitmap, stretched to the item's size. It is hidden while it has none.
class Picture : public Painted {
    Q_OBJECT
    Q_PROPERTY(QImage image MEMBER m_image WRITE setImage)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    void setImage(const QImage& image);

private:
    void draw(QPainter& painter) const override;

    QImage m_image;
};
