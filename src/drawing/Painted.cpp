/*
 * Paints items into textures sized in window pixels, and can draw the same items into a picture
 * without the window. Changes of scene, visibility, size or window size ask for a polish, where
 * updatePolish() works out the texture size anew and requests a repaint. For a picture, drawTree()
 * walks the items from the root down and calls draw() on the painted ones, leaving out hidden
 * children.
 */
#include "drawing/Painted.h"

#include "drawing/Artwork.h"
#include "drawing/Ink.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGNode>

void Painted::registerTypes()
{
    constexpr char module[] = "Drawing.Painted";
    qmlRegisterType<Artwork>(module, 1, 0, "Artwork");
    qmlRegisterType<DryInk>(module, 1, 0, "DryInk");
    qmlRegisterType<Picture>(module, 1, 0, "Picture");
    qmlRegisterType<WetInk>(module, 1, 0, "WetInk");
}

QImage Painted::pictureOf(const QQuickItem& root, const QRect& area)
{
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    smooth(painter);
    painter.translate(-area.topLeft());
    drawTree(painter, root, root);
    return picture;
}

void Painted::drawTree(QPainter& painter, const QQuickItem& root, const QQuickItem& item)
{
    if (const auto* painted = qobject_cast<const Painted*>(&item)) {
        painter.save();
        // Combined with the painter's transform, not replacing it, or the shift to the area's
        // corner would be lost.
        painter.setTransform(item.itemTransform(const_cast<QQuickItem*>(&root), nullptr), true);
        painted->draw(painter);
        painter.restore();
    }

    QList<QQuickItem*> children = item.childItems();
    // Stable, so siblings with an equal z keep their order, as on screen.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children) {
        if (child->isVisible())
            drawTree(painter, root, *child);
    }
}

void Painted::paint(QPainter* painter)
{
    smooth(*painter);
    draw(*painter);
}

void Painted::smooth(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

void Painted::repaint()
{
    // Without its rectangle, this would be narrowed down by a partial update that follows it.
    update(boundingRect().toAlignedRect());
}

void Painted::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        // An item can enter the same window again, and must not be connected twice.
        connect(data.window, &QWindow::widthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        polish();
}

void Painted::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickPaintedItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void Painted::updatePolish()
{
    constexpr QSize largestTexture(4096, 4096);
    // The length of one unit in the scene, which also holds for a turned item. At a scale of 1.5
    // an item of 200 by 100 gets a texture of 300 by 150.
    const double scale = QLineF(mapToScene({0, 0}), mapToScene({1, 0})).length();
    setTextureSize((size() * scale).toSize().boundedTo(largestTexture));
    repaint();
}

QSGNode* Painted::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    if (isVisible())
        return QQuickPaintedItem::updatePaintNode(node, data);
    // Returning null in place of a node leaves its deletion to this method, and the texture goes
    // with it.
    delete node;
    return nullptr;
}

Picture::Picture(QQuickItem* parent) : Painted(parent)
{
    setVisible(false);
}

void Picture::setImage(const QImage& image)
{
    m_image = image;
    setVisible(!image.isNull());
    repaint();
}

void Picture::draw(QPainter& painter) const
{
    // A painter's own scaling skips pixels, and with them the thin lines of a thumbnail.
    const QSize pixels = painter.transform().mapRect(boundingRect()).size().toSize();
    // The pixels are counted after the painter's transform, so drawImage() has little left to
    // scale.
    if (!m_image.isNull() && !pixels.isEmpty())
        painter.drawImage(boundingRect(),
                          m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
