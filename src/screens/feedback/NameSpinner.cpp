/*
 * Collects a group's names batch by batch, then shows them one at a time on a globe in shuffled
 * order. loadNames() and its reply handler take turns until the batches reach the total, and then
 * the spinner button fades in. Each spin takes the next shuffled number as an index into m_names,
 * and a new order is drawn once the old one is used up.
 */
#include "screens/feedback/NameSpinner.h"

#include "app/AppController.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr QPointF home(370.55, 737.2);
constexpr QPointF rest(240, 368.3);
constexpr double fullTurn = 360;
/// A larger total is nonsense, and would keep the app asking for ever.
constexpr int largestGroup = 2000;

/// The numbers from 1 to `total`, in random order.
QList<int> initNumbersspin(int total, QRandomGenerator& random)
{
    QList<int> pool(total);
    std::iota(pool.begin(), pool.end(), 1);
    QList<int> order;
    // generateDouble() stays below 1, so the index stays within the pool: with 5 numbers left,
    // 0.99 gives 4.95 and thus index 4, the last.
    while (!pool.isEmpty())
        order += pool.takeAt(qsizetype(random.generateDouble() * double(pool.size())));
    return order;
}

} // namespace

void NameSpinner::enternamespinner()
{
    button("shuffleback").arm({this, &NameSpinner::shufflebackpress});
    button("spinner").arm({this, &NameSpinner::spinnerpress});
    name1().setValue(m_shownName);
    moveGlobe(home, rest);

    m_names.clear();
    m_batches.toFirstPage();
    loadNames();
}

void NameSpinner::loadNames()
{
    const Form form = state().groupAndCentreForm().add(m_batches.itemNumbers("studentnumber"));
    request("studentnameb2.php", form).onList({this, &NameSpinner::onLoginCompletestudentnamespin});
}

void NameSpinner::onLoginCompletestudentnamespin(const ListReply& batch)
{
    // The names, the total.
    for (int position = 0; position < m_batches.size(); ++position)
        m_names += batch.at(position);
    // A total that cannot be read counts as 0, as does a negative one, and leads to the empty
    // notice.
    m_total = std::clamp(batch.integer(m_batches.size()).value_or(0), 0, largestGroup);
    if (m_total > m_batches.itemNumber(m_batches.size())) {
        m_batches.toNextPage();
        return loadNames();
    }

    createrandomarrayspin();
    hidebusyoverlay();
    button("spinner").fadeIn();
    panel("emptynotice").setVisible(m_total == 0);
}

void NameSpinner::createrandomarrayspin()
{
    shuffledNumbersspin = initNumbersspin(m_total, app().device().random);
    spincurrent = 0;
    qDebug() << shuffledNumbersspin;
}

void NameSpinner::spinnerpress()
{
    // A spin may cut short the globe's arrival or the spin before, and must still end in place and upright.
    const double angle = world().rotation();
    // The end is a multiple of 360 that lies at least one full turn ahead: from 0 it is 360, and
    // from 400 it is (2 + 1) * 360 = 1080.
    const double upright = (std::ceil(angle / fullTurn) + 1) * fullTurn;
    world().setPosition(rest);
    world().animate({{"rotation", angle, upright}}).over(1500ms);

    name1().fadeOut().then({this, &NameSpinner::showNextName});
    qDebug() << shuffledNumbersspin.value(spincurrent);
}

void NameSpinner::showNextName()
{
    // The shuffled numbers start at 1 and index m_names directly, because index 0 holds item 0,
    // which is no student. An empty group has no numbers to read, so its globe stays blank.
    m_shownName = m_total == 0 ? QString() : m_names.at(shuffledNumbersspin.at(spincurrent++));
    name1().setValue(m_shownName);
    name1().fadeIn();
    // Drawing the new order right after the last name keeps spincurrent a valid index for the next
    // spin.
    if (spincurrent == m_total)
        createrandomarrayspin();
}

void NameSpinner::shufflebackpress()
{
    showbusyoverlay();
    button("spinner").fadeOut();
    moveGlobe(rest, home);
    name1().fadeOut().then([this] {
        // Leaving the screen forgets the name, so that the next visit starts with a blank globe,
        // whereas a reload keeps it.
        m_shownName.clear();
        state().afltransvalue.set();
        moveTo(ScreenId::aflhome);
    });
}

void NameSpinner::moveGlobe(QPointF from, QPointF to) const
{
    world().animate({{"x", from.x(), to.x()}, {"y", from.y(), to.y()}});
}
