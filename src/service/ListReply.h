#pragma once

#include <QStringList>

#include <optional>

/// The comma-separated items of a reply, by position from 0. A position past the end reads as empty.
class ListReply {
public:
    explicit ListReply(const QString& var1) : m_items(var1.split(',')) {}

    int size() const { return int(m_items.size()); }

    /// The item as it came.
    QString at(int position) const { return m_items.value(position); }
    /// The item as free text, with its escaping undone.
    QString unescaped(int position) const;
    std::optional<int> integer(int position) const;

private:
    QStringList m_items;
};
