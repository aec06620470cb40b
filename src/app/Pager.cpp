#include "app/Pager.h"

#include <algorithm>

QString Pager::label() const
{
    return QString("Screen %1").arg(screennumber);
}

void Pager::toPreviousPage()
{
    screennumber = std::max(1, screennumber - 1);
}

Form Pager::itemNumbers(const QString& stem) const
{
    Form form;
    for (int row = 1; row <= m_size; ++row)
        form.add(stem + QString::number(row), itemNumber(row));
    return form;
}
