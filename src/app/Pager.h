#pragma once

#include "service/Form.h"

#include <optional>

/// The arithmetic of a list that the service holds and the app shows a page at a time.
/// Pages and rows count from 1.
class Pager {
public:
    /// `firstItem` is the number that the service gives the list's first item.
    explicit Pager(int size, int firstItem = 1) : m_size(size), m_firstItem(firstItem) {}

    int size() const { return m_size; }
    int page() const { return screennumber; }
    bool isOnFirstPage() const { return screennumber == 1; }
    QString label() const;

    void toFirstPage() { screennumber = 1; }
    void toNextPage() { ++screennumber; }
    void toPreviousPage();

    /// How many items the whole list has. No number counts as none.
    void setTotal(std::optional<int> total) { m_total = total.value_or(0); }
    int total() const { return m_total; }

    int itemNumber(int row) const { return itemsBefore() + m_firstItem + row - 1; }
    /// One variable for each row, `stem`1 onwards, with that row's item number.
    Form itemNumbers(const QString& stem) const;
    bool hasRow(int row) const { return itemsBefore() + row <= m_total; }
    bool hasNextPage() const { return hasRow(m_size + 1); }
    /// Whether the whole list has no item, whatever the page in view: a page past the end of a list
    /// that has shrunk since the last load shows no row, but the list is not empty.
    bool isEmpty() const { return m_total <= 0; }

private:
    int itemsBefore() const { return (screennumber - 1) * m_size; }

    int m_size;
    int m_firstItem;
    int m_total = 0;
    int screennumber = 1;
};
