#pragma once

// Qt's private headers use `emit`, which the build leaves out of the language; Qt defines it as nothing.
#define emit
#include <QtQuick/private/qquicktext_p.h>
#undef emit

/// The text item of a label: a Qt Quick text whose `text` is kept whole, for the app to write and read, but
/// which lays out only the start that its lines can show where it elides them, so that a row of a text of
/// many thousand characters costs what one of a few hundred does, and ends in "…" at the same place. Unlike a
/// wrapper round a text item, it costs a label nothing more where the text is short.
class LabelText : public QQuickText {
    Q_OBJECT
    Q_PROPERTY(QString text READ wholeText WRITE setWholeText NOTIFY textChanged)

public:
    /// Registers the type for the kit's layouts, as `Ui.Texts.LabelText`.
    static void registerType();

    explicit LabelText(QQuickItem* parent = nullptr);

    QString wholeText() const { return m_whole; }
    void setWholeText(const QString& text);

Q_SIGNALS:
    /// In place of the text item's own, which tells of the start shown.
    void textChanged();

private:
    /// Gives the text item the whole text, or the start that its lines can show.
    void showText();

    QString m_whole;
};
