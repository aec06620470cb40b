#include "drawing/Gestures.h"

#include <QLineF>
#include <gtest/gtest.h>

namespace {

struct GesturesTest : testing::Test {
    void tap(QPointF point)
    {
        gestures.pressPaper(point);
        gestures.release();
    }

    void drag(Grip grip, QPointF to)
    {
        gestures.pressGrip(grip);
        gestures.move(to);
        gestures.release();
    }

    const Stroke& stroke() const { return std::get<Stroke>(drawing.items().back()); }
    static bool near(QPointF one, QPointF other) { return QLineF(one, other).length() < 0.01; }

    Drawing drawing;
    Gestures gestures{drawing};
    Instruments& instruments = gestures.instruments;
};

TEST_F(GesturesTest, FreehandFollowsThePointerAndAStraightLineKeepsOnlyItsEnds)
{
    const auto draw = [this] {
        gestures.pressPaper({10, 10});
        gestures.move({50, 90});
        gestures.move({70, 20});
        gestures.release();
        gestures.move({99, 99});
    };

    draw();
    EXPECT_EQ(stroke().lines.last(), QPolygonF({{10, 10}, {50, 90}, {70, 20}}));
    gestures.pen.pentype = Pen::Type::straight;
    draw();
    EXPECT_EQ(stroke().lines, QList<QPolygonF>{QPolygonF({{10, 10}, {70, 20}})});
    tap({5, 5});
    EXPECT_TRUE(stroke().lines.isEmpty());
    EXPECT_EQ(drawing.finishedCount(), 3);

    drawing.removeNewest();
    EXPECT_EQ(drawing.countsymbol1(), 2);
    drawing.clear();
    drawing.removeNewest();
    EXPECT_EQ(drawing.countsymbol1(), 0);
}

TEST_F(GesturesTest, InTextModePressesOpenAndFinishBoxesFromTheFirstOn)
{
    gestures.pressControl();
    gestures.setTextMode(true);
    tap({200, 300});
    ASSERT_TRUE(drawing.isNoteOpen());
    EXPECT_EQ(boundsOf(drawing.items().back()), QRectF(60, 280, 300, 120));

    drag(Grip::scroller, {198, 0});
    EXPECT_TRUE(drawing.isNoteOpen());
    tap({200, 300});
    EXPECT_EQ(drawing.finishedCount(), 1);

    tap({100, 100});
    EXPECT_EQ(std::get<Note>(drawing.items().back()).size, 20.375);
    drag(Grip::rulermove, {300, 300});
    EXPECT_EQ(drawing.finishedCount(), 2);

    instruments.compass.toggle();
    drag(Grip::compassdraw, {0, 0});
    EXPECT_EQ(stroke().lines.size(), 3);
    tap({100, 100});
    EXPECT_TRUE(drawing.isNoteOpen());
    EXPECT_EQ(drawing.countsymbol1(), 4) << "the press must not draw as well";
}

TEST_F(GesturesTest, TheSliderFollowsOnlyWithinItsBand)
{
    for (const auto& [x, thickness] :
         {std::pair(23.0, -1), {22.9, -1}, {28, 0}, {122, 10}, {435.1, 10}, {435, 50}}) {
        drag(Grip::scroller, {x, 0});
        EXPECT_EQ(gestures.pen.lineThickness, thickness) << x;
    }
    EXPECT_EQ(drawing.countsymbol1(), 0);
}

TEST_F(GesturesTest, RulerAndProtractorKeepTheDraggedHandleUnderThePointer)
{
    auto& [protractor, ruler, compass] = instruments;
    protractor.toggle();
    ruler.toggle();

    drag(Grip::protractorrotate, {400, 297});
    EXPECT_DOUBLE_EQ(protractor.angle, -10);
    drag(Grip::protractorrotate2, {400, 297});
    EXPECT_DOUBLE_EQ(protractor.angle, 190);
    drag(Grip::protractormove, {200, 200});
    EXPECT_TRUE(near(protractor.origin, {193.575, 236.438}));

    drag(Grip::rulerrotate, {30, 600});
    drag(Grip::rulermove, {300, 300});
    EXPECT_TRUE(near(ruler.origin, {341.137, 79.507}));

    ruler.toggle();
    EXPECT_EQ(ruler.origin.x(), 1000);
    EXPECT_DOUBLE_EQ(ruler.angle, 80);
    ruler.toggle();
    EXPECT_EQ(ruler.origin, QPointF(30, 470));
    EXPECT_EQ(ruler.angle, 0);
    EXPECT_EQ(drawing.countsymbol1(), 0);
}

TEST_F(GesturesTest, TheCompassDrawsItsCrossAndArcAsOneItemWhateverThePenType)
{
    gestures.pen.pentype = Pen::Type::straight;
    instruments.compass.toggle();
    drag(Grip::compassmove, {100, 100});
    EXPECT_TRUE(near(instruments.compass.pencil, {261.3, 100.5}));
    drag(Grip::moved, {160, 100});
    EXPECT_EQ(drawing.countsymbol1(), 0);

    drag(Grip::compassdraw, {100, 400});
    ASSERT_EQ(drawing.finishedCount(), 1);
    EXPECT_EQ(stroke().lines,
              (QList<QPolygonF>{QPolygonF({{95, 100}, {105, 100}}), QPolygonF({{100, 95}, {100, 105}}),
                                QPolygonF({{160, 100}, {100, 160}})}));
    EXPECT_TRUE(near(instruments.compass.hinge, {100, 130}));

    drag(Grip::moved, {100, 100});
    drag(Grip::compassdraw, {300, 300});
    EXPECT_EQ(instruments.compass.pencil, QPointF(100, 100));
}

} // namespace
