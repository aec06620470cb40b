#pragma once

#include "platform/Animator.h"
#include "platform/CharacterSet.h"

#include <QPointF>
#include <QString>
#include <QVariant>

class QQuickItem;

/// The width and height of the display, in the units of every layout.
inline constexpr double displaySize = 800;

/// The side of the display that a panel comes from or leaves to.
enum class Side { left, right };

/// The name of a family's member: numbered("student", 3) is "student3".
QString numbered(const QString& stem, int number);

/// The item at a dotted path of names below `root`, or null. Unnamed items on the way do not count.
QQuickItem* findItem(QQuickItem* root, QStringView path);

/// A handle on a named item of a layout. Handles are cheap, and good only as long as their layout.
class Item {
public:
    Item(QQuickItem* item, Animator& animator);

    double x() const;
    double y() const;
    double height() const;
    double rotation() const;
    double alpha() const;
    bool isVisible() const;

    void setX(double x) const;
    void setY(double y) const;
    void setPosition(QPointF position) const;
    void setRotation(double degrees) const;
    void setAlpha(double alpha) const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }

    /// Which of its state pictures the item shows, from 1.
    int picture() const;
    void setPicture(int picture) const;

    /// Any other property that the layout declares.
    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value) const;
    /// Sets the item's flag of that name, which a Loader in it watches to build a part made only on first
    /// use. True the first time, when the part's controls want arming.
    bool buildOnce(const char* flag) const;

    /// Attaches the one handler of a signal without arguments, replacing the one before.
    void on(const char* signal, Step handler) const;

    /// While an item is locked no handler of it, or of anything in it, runs.
    void lock() const;
    void unlock() const;

    Transition& animate(std::vector<Track> tracks) const;
    Transition& slide(double from, double to) const;
    /// Slides a panel of many pieces, drawn as one picture while it moves: each frame then places that
    /// picture rather than drawing every piece again. A change inside it while it moves draws the picture
    /// anew. Nothing behind the panel shows through the picture, so the panel needs a ground of its own.
    Transition& slideAsOnePicture(double from, double to) const;
    /// The standard moves of a panel that rests at x 0.
    Transition& slideIn(Side from) const;
    Transition& slideOut(Side to) const;
    Transition& fadeIn() const;
    Transition& fadeOut() const;
    /// Stops the running transition where it stands, and drops its end step.
    void stopTransition() const;
    /// Stops the item and puts it out of view at x 1000.
    void park() const;

    QQuickItem* quickItem() const { return m_item; }

protected:
    Item below(const QString& path) const;

private:
    QQuickItem* m_item;
    Animator* m_animator;
};

/// An item that shows a text, always as plain text.
class Text : public Item {
public:
    explicit Text(const Item& item) : Item(item) {}

    QString value() const;
    void setValue(const QString& text) const;
    void clear() const { setValue({}); }
    bool isEmpty() const { return value().isEmpty(); }
};

/// A text that the user can edit.
class Field : public Text {
public:
    explicit Field(const Item& item) : Text(item) {}

    /// Drops every typed or pasted character outside the set, and hints at what the field takes.
    void restrict(const CharacterSet& accepted) const;
    void focus() const;
    void onFocus(Step handler) const { on("focusGained", std::move(handler)); }
    /// Runs after each change made by the user, not after setValue().
    void onEdit(Step handler) const { on("textEdited", std::move(handler)); }

private:
    QQuickItem* input() const;
};

/// An item that can be pressed. It does nothing until it is armed.
class Button : public Item {
public:
    explicit Button(const Item& item) : Item(item) {}

    void arm(Step handler) const { on("clicked", std::move(handler)); }
    void disarm() const { arm({}); }

    /// Where the button holds the keyboard, or is to hold it again once the dimmer lifts, hands it to the
    /// heir if that is shown, marked as it was here: a control that leaves view keeps no keyboard.
    void passFocusTo(const Button& heir) const;
};

/// An item with named items in it. A path that is not there is a programming error and ends the program.
class Panel : public Item {
public:
    explicit Panel(const Item& item) : Item(item) {}

    Panel panel(const QString& path) const { return Panel(below(path)); }
    Text text(const QString& path) const { return Text(below(path)); }
    Field field(const QString& path) const { return Field(below(path)); }
    Button button(const QString& path) const { return Button(below(path)); }
};
