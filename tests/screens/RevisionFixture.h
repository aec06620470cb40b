/*
 * Opens the revision menu for one group before each test, and lends the tests steps for drawing on
 * its board and counting what stands there.
 */
#pragma once

#include "support/Colours.h"
#include "support/ScreenTest.h"

/// The revision menu of MATHS 10A.
struct RevisionFixture : ScreenTest {
    RevisionFixture()
    {
        openGroup("MATHS", "10A");
        tap("classmenu.classrevision");
    }

    /// The variables that name the group, and some more.
    static Variables ofGroup(Variables more)
    {
        // `insert` leaves a key that `more` already holds, so a test can pass its own value for a
        // group variable.
        more.insert({{"userid", "1"}, {"subject", "MATHS"}, {"classname", "10A"}});
        return more;
    }

    void openNewMap()
    {
        tap("revisionmenu.addmindmap");
        tap("mindmapedit.addtolist");
    }

    /// A point of the board, on the display.
    QPointF onBoard(QPointF point) { return point + QPointF(0, app.get("img_mc").y); }
    QColor colourAt(QPointF point) { return app.shot().pixelColor(onBoard(point).toPoint()); }

    void draw(const QList<QPointF>& points)
    {
        // `points` must not be empty; a single point is pressed and released with no move between.
        app.down(onBoard(points.first()));
        for (const QPointF& point : points.sliced(1))
            app.move(onBoard(point));
        app.up(onBoard(points.last()));
    }

    int boardItemCount()
    {
        // Items are numbered from 1, and the first number that `app.get` throws on ends the count,
        // so a gap hides what follows it.
        int count = 0;
        try {
            for (;; ++count)
                app.get("img_mc." + QString::number(count + 1));
        } catch (const Driver::Error&) {
            return count;
        }
    }

    static bool isClose(const QColor& one, const QColor& other)
    {
        return colourDistance(one.rgb(), other.rgb()) < 16;
    }
};
