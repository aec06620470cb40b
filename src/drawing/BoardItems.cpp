#include "drawing/BoardItems.h"

#include "drawing/Ink.h"
#include "platform/SignalRelay.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>

BoardItems::BoardItems(const Panel& board, Drawing& drawing)
    : m_board(board), m_drawing(drawing), m_dryInk(board.get("dryInk").value<DryInk*>()),
      m_wetInk(board.get("wetInk").value<WetInk*>()), m_layer(board.get("itemLayer").value<QQuickItem*>())
{
    m_dryInk->setDrawing(drawing);
    drawing.setObserver({.opened = {this, &BoardItems::opened},
                         .redrawn = [this](const QRectF& area) { m_wetInk->update(area.toAlignedRect()); },
                         .finished = {this, &BoardItems::finished},
                         .removed = {this, &BoardItems::removed}});
}

void BoardItems::layPicture(const QImage& picture) const
{
    const Item viewed = m_board.panel("viewedmap");
    viewed.set("image", picture);
    m_dryInk->cover(picture.isNull() ? QRectF()
                                     : QRectF({viewed.x(), viewed.y()}, viewed.quickItem()->size()));
}

void BoardItems::opened()
{
    const BoardItem& item = m_drawing.items().back();
    const auto* note = std::get_if<Note>(&item);
    m_wetInk->setStroke(std::get_if<Stroke>(&item));
    m_children.push_back(note ? openEditor(*note) : new QQuickItem(m_layer));
    m_children.back()->setObjectName(QString::number(m_drawing.countsymbol1()));
}

void BoardItems::finished()
{
    const BoardItem& item = m_drawing.items().back();
    const QRectF bounds = boundsOf(item);
    QQuickItem* child = m_children.back();
    child->setPosition(bounds.topLeft());
    child->setSize(bounds.size());
    if (std::holds_alternative<Note>(item))
        child->setProperty("open", false);

    m_wetInk->setStroke(nullptr);
    m_dryInk->addNewest();
}

void BoardItems::removed(const QRectF& area)
{
    for (; std::ssize(m_children) > m_drawing.countsymbol1(); m_children.pop_back())
        delete m_children.back();
    m_dryInk->redraw(area);
}

QQuickItem* BoardItems::openEditor(const Note& note)
{
    auto* component = m_board.get("noteEditor").value<QQmlComponent*>();
    auto* editor = qobject_cast<QQuickItem*>(
        component->createWithInitialProperties({{"box", note.box},
                                                {"size", note.size},
                                                {"colour", note.colour},
                                                {"font", m_dryInk->property("font")}}));
    editor->setParent(m_layer);
    editor->setParentItem(m_layer);
    SignalRelay::of(editor, "edited").setHandler([this, editor] {
        m_drawing.setNoteText(editor->property("text").toString());
    });
    editor->forceActiveFocus();
    QGuiApplication::inputMethod()->show();
    return editor;
}
