#pragma once

#include <set>

class QRandomGenerator;

/// The numbers from 1 to a count in random order, and then in a fresh order again.
/// Each is drawn only when it is asked for, so a huge count costs nothing.
class ShuffledNumbers {
public:
    explicit ShuffledNumbers(int count = 1) : m_count(count) {}

    int next(QRandomGenerator& random);

private:
    int m_count;
    std::set<int> m_dealt;
};
