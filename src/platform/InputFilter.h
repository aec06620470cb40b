#pragma once

#include "platform/CharacterSet.h"

#include <QClipboard>
#include <QObject>

/// Drops typed and pasted characters that are outside a set, before a text input sees them.
/// Unlike a validator it never judges the text as a whole, so what the app put there stays editable.
class InputFilter : public QObject {
public:
    InputFilter(QObject* input, CharacterSet accepted);

private:
    bool eventFilter(QObject* input, QEvent* event) override;
    void paste(QClipboard::Mode mode) const;
    void insert(const QString& text) const;

    CharacterSet m_accepted;
};
