#pragma once

#include "app/Pager.h"
#include "app/Presenter.h"

#include <QList>

/// Shows the group's names on a turning globe, in a random order: everyone once before anyone twice.
class NameSpinner : public Presenter {
public:
    using Presenter::Presenter;

    void enternamespinner();

private:
    void loadNames();
    void onLoginCompletestudentnamespin(const ListReply& batch);
    void createrandomarrayspin();

    void spinnerpress();
    void showNextName();
    void shufflebackpress();
    void moveGlobe(QPointF from, QPointF to) const;

    Panel world() const { return panel("world"); }
    Text name1() const { return world().text("name1"); }

    /// The names are asked for from item 0, although the first student is item 1.
    Pager m_batches{32, 0};
    /// By item number.
    QStringList m_names;
    int m_total = 0;
    QList<int> shuffledNumbersspin;
    int spincurrent = 0;
    /// Stays on the globe when the screen is reloaded.
    QString m_shownName;
};
