#include "service/Escaping.h"
#include "service/Form.h"
#include "service/ListReply.h"
#include "service/Numbers.h"
#include "support/Printers.h"

#include <QRandomGenerator>

TEST(Escaping, WritesTheSixTokensAndReadsThemBack)
{
    const QString escaped = "a@@@@@@@@@@----------~~~~~~~~~~>>>>>>>>>>%2B££££££££££££££z";
    EXPECT_EQ(escapetext("a,'\"%+&z"), escaped);
    EXPECT_EQ(unescapetext(escaped), "a,'\"%+&z");
}

TEST(Escaping, TypedTokensComeBackAsTheirCharacters)
{
    const std::pair<QString, QString> cases[] = {
        {"%2B", "+"}, {"%2b", "%2b"}, {"@,", ",@"}, {QString(15, '@'), ",@@@@@"}, {QString(20, '-'), "''"}};
    for (const auto& [typed, back] : cases)
        EXPECT_EQ(unescapetext(escapetext(typed)), back);
}

TEST(Numbers, AreReadInThreeWays)
{
    constexpr std::nullopt_t none = std::nullopt;
    const struct {
        QString text;
        std::optional<int> integer;
        std::optional<double> decimal;
        std::optional<double> whole;
    } cases[] = {
        {"", none, none, 0},
        {" -12.5 ", -12, -12.5, -12.5},
        {"+07", 7, 7, 7},
        {"4.5B", 4, 4.5, none},
        {".5", none, 0.5, 0.5},
        {"5.", 5, 5, 5},
        {"-", none, none, none},
        {"NaN", none, none, none},
        {"inf", none, none, none},
        {"1e999", 1, none, none},
        {"99999999999999999999", 1'000'000'000, 1e20, 1e20},
    };
    for (const auto& [text, integer, decimal, whole] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(leadingInteger(text), integer);
        EXPECT_EQ(leadingDecimal(text), decimal);
        EXPECT_EQ(wholeTextNumber(text), whole);
    }
}

TEST(Form, EncodesEverySignAndWritesNumbersInFull)
{
    const Form form{{"text", "a&b=c %2B+£"}, {"whole", 1234567}, {"real", 368.3000001}, {"zero", -0.0}};
    EXPECT_EQ(form.encode(), "text=a%26b%3Dc%20%252B%2B%C2%A3&whole=1234567&real=368.3000001&zero=0");
    EXPECT_EQ(Form::decode(form.encode()).value(u"text"), "a&b=c %2B+£");
    EXPECT_EQ(Form::decode("&junk&a=1+2=3").value(u"a"), "1 2=3");
}

TEST(Form, AnyBytesDecodeToSomethingThatEncodesBack)
{
    const QByteArray alphabet("v=&%+,0Ff\0\xC3\xFF", 12);
    QRandomGenerator random(1);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        for (int length = random.bounded(24); length > 0; --length)
            bytes += alphabet[random.bounded(12)];
        const QByteArray encoded = Form::decode(bytes).encode();
        ASSERT_EQ(Form::decode(encoded).encode(), encoded) << bytes.toHex().constData();
    }
}

TEST(ListReply, KeepsEmptyItemsAndReadsPastTheEndAsEmpty)
{
    const ListReply list("a,,7x");
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.integer(1), std::nullopt);
    EXPECT_EQ(list.integer(2), 7);
    EXPECT_EQ(list.at(3), "");
}
