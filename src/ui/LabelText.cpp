#include "ui/LabelText.h"

#include <QQmlEngine>

namespace {

/// Characters laid out for each line that can show: more than any line of the display holds where each takes
/// a pixel or more.
constexpr qsizetype reach = 1000;

/// Lines that a text may cap itself at and still be shortened; a text of more is shown whole, as a viewer's
/// is.
constexpr int mostLinesShortened = 64;

} // namespace

void LabelText::registerType()
{
    qmlRegisterType<LabelText>("Ui.Texts", 1, 0, "LabelText");
}

LabelText::LabelText(QQuickItem* parent) : QQuickText(parent)
{
    connect(this, &QQuickText::elideModeChanged, this, &LabelText::showText);
    connect(this, &QQuickText::maximumLineCountChanged, this, &LabelText::showText);
}

void LabelText::setWholeText(const QString& text)
{
    if (text == m_whole)
        return;
    m_whole = text;
    showText();
    Q_EMIT textChanged();
}

void LabelText::showText()
{
    const int lines = maximumLineCount();
    if (elideMode() == ElideNone || lines > mostLinesShortened || m_whole.size() <= lines * reach) {
        setText(m_whole);
        return;
    }
    // A start cut short ends in "…", which the elision shows where it cuts the start, and which still marks
    // the cut where the start fits, as a text of marks that take no room may. Not between the two halves of a
    // character.
    qsizetype length = lines * reach;
    if (m_whole.at(length - 1).isHighSurrogate())
        --length;
    setText(m_whole.first(length) + QChar(0x2026));
}
