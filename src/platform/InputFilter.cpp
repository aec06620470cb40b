/*
 * Filters what the user types, composes or pastes into one text input by sitting in front of it as
 * an event filter. A key or paste that needs filtering is swallowed, and what is left of its text
 * is sent to the input as an input-method commit. That commit passes through this same filter
 * again on its way in, while a key whose text is accepted as it stands goes through untouched.
 */
#include "platform/InputFilter.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

/// Whether the key would insert its text, as opposed to editing, moving the focus or being a short cut.
bool typesText(const QKeyEvent& key, const QObject& input)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return input.inherits("QQuickTextEdit");
    // Shift is masked out, so Ctrl+Shift with a key still counts as a short cut. Ctrl+Alt does
    // not, since AltGr can arrive that way and types characters.
    const bool isShortcut = (key.modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier;
    // Backspace, Tab and Escape carry a control character as their text, so a key with text need
    // not be one that types.
    return !isShortcut && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

} // namespace

InputFilter::InputFilter(QObject* input, CharacterSet accepted)
    : QObject(input), m_accepted(std::move(accepted))
{
    input->installEventFilter(this);
}

bool InputFilter::eventFilter(QObject* input, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.matches(QKeySequence::Paste)) {
            paste(QClipboard::Clipboard);
            return true;
        }
        if (!typesText(key, *input) || m_accepted.filter(key.text()) == key.text())
            return false;
        insert(key.text());
        return true;
    }
    case QEvent::InputMethod: {
        auto& composed = *static_cast<QInputMethodEvent*>(event);
        // The replacement range is handed back because setCommitString() would otherwise reset it
        // to 0 and 0.
        composed.setCommitString(m_accepted.filter(composed.commitString()), composed.replacementStart(),
                                 composed.replacementLength());
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
            return false;
        paste(QClipboard::Selection);
        return true;
    default:
        return false;
    }
}

void InputFilter::paste(QClipboard::Mode mode) const
{
    insert(QGuiApplication::clipboard()->text(mode));
}

void InputFilter::insert(const QString& text) const
{
    QInputMethodEvent insertion;
    insertion.setCommitString(m_accepted.filter(text));
    // If nothing survives the filter, no event is sent and the input stays as it was.
    if (!insertion.commitString().isEmpty())
        QCoreApplication::sendEvent(parent(), &insertion);
}
