/*
 * Lets GoogleTest show a QString as quoted text in its failure messages.
 */
#pragma once

#include <QString>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
