/*
 * Puts handles on the named items of a layout: finds them by path, reads and writes their
 * properties, attaches handlers to their signals and starts their transitions on one Animator. A
 * handle holds only two bare pointers. What has to be remembered about an item, such as its lock
 * or how many moves hold it as one picture, is kept in properties on the item itself, so all
 * handles on it agree. An unknown path in below(), or an undeclared property in get() or set(),
 * ends the program.
 */
#include "platform/Items.h"

#include "platform/InputFilter.h"
#include "platform/SignalRelay.h"

#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr double parkedX = 1000;
constexpr char lockedProperty[] = "handlersLocked";
constexpr char pictureHoldersProperty[] = "pictureHolders";

// One whole display width, so slideIn(Side::left) runs x from -800 to 0 and slideOut(Side::right)
// from 0 to 800.
double offsetOf(Side side)
{
    return side == Side::left ? -displaySize : displaySize;
}

QQuickItem* findChildItem(const QQuickItem* parent, QStringView name)
{
    QList<QQuickItem*> candidates = parent->childItems();
    // The list grows while it is walked, so it is indexed and its size read anew each time.
    // Children of unnamed items join at the end, which makes nearer items win. A named item that
    // does not match is not entered: what lies in it is reached only through its own name in the
    // path.
    for (qsizetype next = 0; next < candidates.size(); ++next) {
        QQuickItem* candidate = candidates.at(next);
        const QString itsName = candidate->objectName();
        if (itsName.isEmpty())
            candidates += candidate->childItems();
        else if (itsName == name)
            return candidate;
    }
    return nullptr;
}

/// Has an item drawn as one picture, as large as it shows on the display, for as long as any of these holds
/// it. The picture is taken apart after the first frame drawn with nothing moving: the frame that ends a move
/// still places the picture, and the item is drawn piece by piece again only once all is still.
class OnePicture {
public:
    OnePicture(QQuickItem* item, const Animator& animator) : m_item(item), m_animator(animator)
    {
        const int holders = item->property(pictureHoldersProperty).toInt();
        item->setProperty(pictureHoldersProperty, holders + 1);
        // Only the first holder turns the layer on. If a second move starts before the first lets
        // go, the count goes 1, 2, 1 and the layer stays as it is.
        if (holders > 0)
            return;
        if (const QQuickWindow* window = item->window()) {
            // Mapping to the scene takes in the scale of the items around it. An item of 800 by
            // 800 shown at scale 1.5 on a display of pixel ratio 2 gets a texture of 2400 by 2400.
            const QSizeF shown = item->mapRectToScene(item->boundingRect()).size();
            QQmlProperty::write(item, "layer.textureSize",
                                (shown * window->effectiveDevicePixelRatio()).toSize());
        }
        QQmlProperty::write(item, "layer.enabled", true);
    }

    ~OnePicture()
    {
        // The item may be destroyed before its holder, and the QPointer is null then.
        if (!m_item)
            return;
        const int holders = m_item->property(pictureHoldersProperty).toInt() - 1;
        m_item->setProperty(pictureHoldersProperty, holders);
        if (holders == 0)
            takeApartWhenStill(m_item, m_animator);
    }

    // A copy would be counted once but released twice, and so end the picture under another
    // holder.
    OnePicture(const OnePicture&) = delete;
    OnePicture& operator=(const OnePicture&) = delete;

private:
    static void takeApartWhenStill(QPointer<QQuickItem> item, const Animator& animator)
    {
        const auto takeApart = [item] {
            // Asked again because time has passed: a new move may have taken hold since, or the
            // item may be gone.
            if (item && item->property(pictureHoldersProperty).toInt() == 0)
                QQmlProperty::write(item, "layer.enabled", false);
        };
        if (QQuickWindow* window = item->window())
            afterStillFrame(*window, animator, item, takeApart);
        else
            takeApart();
    }

    QPointer<QQuickItem> m_item;
    // Used in the destructor, so the animator must outlive every holder.
    const Animator& m_animator;
};

// Climbs through the parents, so a lock on a panel covers all that is in it. The climb ends past
// the topmost item, at null.
bool isLocked(const QQuickItem* item)
{
    return item && (item->property(lockedProperty).toBool() || isLocked(item->parentItem()));
}

// Without this check a misspelt name would go unnoticed: setProperty() would make a new dynamic
// property, and property() would return an invalid value.
void requireProperty(const QQuickItem* item, const char* property)
{
    if (item->metaObject()->indexOfProperty(property) < 0)
        qFatal("\"%s\" has no property %s", qPrintable(item->objectName()), property);
}

} // namespace

QString numbered(const QString& stem, int number)
{
    return stem + QString::number(number);
}

QQuickItem* findItem(QQuickItem* root, QStringView path)
{
    QQuickItem* item = root;
    // Each name is looked for below the item found for the one before, so "menu.start" finds
    // "menu" and then "start" in it. Once a name is missing, the rest are skipped and the result
    // is null.
    for (const QStringView name : path.tokenize(u'.')) {
        if (item)
            item = findChildItem(item, name);
    }
    return item;
}

Item::Item(QQuickItem* item, Animator& animator) : m_item(item), m_animator(&animator) {}

double Item::x() const
{
    return m_item->x();
}
double Item::y() const
{
    return m_item->y();
}
double Item::height() const
{
    return m_item->height();
}
double Item::rotation() const
{
    return m_item->rotation();
}
double Item::alpha() const
{
    return m_item->opacity();
}
bool Item::isVisible() const
{
    // False also while a parent is hidden, so it can be false right after setVisible(true).
    return m_item->isVisible();
}
void Item::setX(double x) const
{
    m_item->setX(x);
}
void Item::setY(double y) const
{
    m_item->setY(y);
}
void Item::setPosition(QPointF position) const
{
    m_item->setPosition(position);
}
void Item::setRotation(double degrees) const
{
    m_item->setRotation(degrees);
}
void Item::setAlpha(double alpha) const
{
    m_item->setOpacity(alpha);
}
void Item::setVisible(bool visible) const
{
    m_item->setVisible(visible);
}
int Item::picture() const
{
    return get("picture").toInt();
}
void Item::setPicture(int picture) const
{
    set("picture", picture);
}

QVariant Item::get(const char* property) const
{
    requireProperty(m_item, property);
    return m_item->property(property);
}

void Item::set(const char* property, const QVariant& value) const
{
    requireProperty(m_item, property);
    m_item->setProperty(property, value);
}

bool Item::buildOnce(const char* flag) const
{
    if (get(flag).toBool())
        return false;
    set(flag, true);
    return true;
}

void Item::on(const char* signal, Step handler) const
{
    SignalRelay::of(m_item, signal).setHandler([item = m_item, handler] {
        // The lock is looked up at each signal, not when the handler is attached, so locking also
        // silences handlers that are already there.
        if (!isLocked(item))
            handler();
    });
}

void Item::lock() const
{
    // Written past set(), which would end the program on an item that does not declare the
    // property. It is a flag and not a count: one unlock() undoes any number of lock() calls on
    // this item.
    m_item->setProperty(lockedProperty, true);
}
void Item::unlock() const
{
    m_item->setProperty(lockedProperty, false);
}

Transition& Item::animate(std::vector<Track> tracks) const
{
    return m_animator->start(m_item, std::move(tracks));
}

Transition& Item::slide(double from, double to) const
{
    return animate({{"x", from, to}});
}
Transition& Item::slideAsOnePicture(double from, double to) const
{
    // The transition gets the only reference to the holder, so the picture lasts until the
    // transition lets go of it.
    return slide(from, to).keeping(std::make_shared<const OnePicture>(m_item, *m_animator));
}
Transition& Item::slideIn(Side from) const
{
    return slide(offsetOf(from), 0);
}
Transition& Item::slideOut(Side to) const
{
    return slide(0, offsetOf(to));
}
Transition& Item::fadeIn() const
{
    return animate({{"opacity", 0, 1}});
}
Transition& Item::fadeOut() const
{
    return animate({{"opacity", 1, 0}});
}
void Item::stopTransition() const
{
    m_animator->stop(m_item);
}

void Item::park() const
{
    // Stopped first, or a running slide could move the item away from its parked place.
    stopTransition();
    setX(parkedX);
}

Item Item::below(const QString& path) const
{
    QQuickItem* item = findItem(m_item, path);
    if (!item)
        qFatal("There is no item \"%s\" in \"%s\"", qPrintable(path), qPrintable(m_item->objectName()));
    return {item, *m_animator};
}

QString Text::value() const
{
    return get("text").toString();
}
void Text::setValue(const QString& text) const
{
    set("text", text);
}

void Field::restrict(const CharacterSet& accepted) const
{
    new InputFilter(input(), accepted); // owned by the input
    // Where the item has no such property, property() gives an invalid value, which equals no
    // string, so set() is not reached and cannot end the program.
    if (quickItem()->property("hint") == QVariant(QString("")))
        set("hint", accepted.description());
}

void Field::focus() const
{
    input()->forceActiveFocus();
}

void Button::passFocusTo(const Button& heir) const
{
    // An item that the dimmer covers keeps the focus of its scope, and has the keyboard back when it lifts.
    if (!quickItem()->hasFocus() || !heir.isVisible())
        return;
    // A QML function with untyped parameters takes each as a QVariant, hence the wrapped pointer.
    QMetaObject::invokeMethod(quickItem(), "passFocusTo",
                              Q_ARG(QVariant, QVariant::fromValue(heir.quickItem())));
}

QQuickItem* Field::input() const
{
    // A field is a frame around its text input, and names that input; a bare input is its own.
    auto* inner = quickItem()->property("input").value<QQuickItem*>();
    return inner ? inner : quickItem();
}
