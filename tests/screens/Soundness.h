#pragma once

#include "app/AppController.h"
#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cmath>

/// What every screen must keep to, whatever it is sent: a layout of finite places and sizes, no number
/// shown that is none, and the service's texts shown as they stand.
inline void expectSoundDisplay(Driver& app)
{
    static const QRegularExpression noNumber(R"(\b(NaN|nan|-?inf|Infinity)\b)");
    const std::function<void(const QQuickItem&)> check = [&](const QQuickItem& item) {
        const QString name = item.objectName().isEmpty() ? item.metaObject()->className() : item.objectName();
        EXPECT_TRUE(std::isfinite(item.x()) && std::isfinite(item.y()) && std::isfinite(item.width()) &&
                    std::isfinite(item.height()) && std::isfinite(item.opacity()))
            << qPrintable(name) << " has no place";
        if (!item.isVisible())
            return;
        if (const QString text = item.property("text").toString(); !text.isEmpty()) {
            EXPECT_FALSE(noNumber.match(text).hasMatch())
                << qPrintable(name) << " shows " << qPrintable(text);
            const QVariant format = item.property("textFormat");
            EXPECT_TRUE(!format.isValid() || format.toInt() == Qt::PlainText || !text.contains('<'))
                << qPrintable(name) << " reads " << qPrintable(text) << " as markup";
        }
        for (const QQuickItem* child : item.childItems())
            check(*child);
    };
    check(*app.app().display().window().contentItem());
}

/// Everything in view that shows a text, in the order of the layout: what a teacher would see.
inline QStringList textsInView(Driver& app)
{
    QStringList texts;
    const std::function<void(const QQuickItem&, double)> collect = [&](const QQuickItem& item,
                                                                       double opacity) {
        opacity *= item.opacity();
        if (!item.isVisible() || opacity == 0)
            return;
        if (const QString text = item.property("text").toString(); !text.isEmpty())
            texts += item.objectName() + ": " + text;
        for (const QQuickItem* child : item.childItems())
            collect(*child, opacity);
    };
    collect(*app.app().display().window().contentItem(), 1);
    return texts;
}
