#include "screens/revision/ShuffledNumbers.h"

#include <QRandomGenerator>

int ShuffledNumbers::next(QRandomGenerator& random)
{
    if (std::ssize(m_dealt) == m_count)
        m_dealt.clear();

    // A place among the numbers that are left, stepped past each that has gone.
    int number = 1 + random.bounded(m_count - int(m_dealt.size()));
    for (const int dealt : m_dealt)
        number += dealt <= number ? 1 : 0;
    m_dealt.insert(number);
    return number;
}
