/*
 * Drives the sign-in form, the new account form and the password reminder as a user would, by
 * typing and pressing, against a test service whose replies a test can set, hold back or make
 * fail. Most tests share the app and service of the ScreenTest fixture and check both what the
 * screen shows and what the service was sent. The first test instead builds its own service, web
 * server and app for each run, to compare the requests of whole sessions. Where a press has to
 * land during a movement or a pending reply, the tests press without letting the app settle first.
 */
#include "app/AppController.h"
#include "platform/Http.h"
#include "support/ScreenTest.h"
#include "support/ServiceFront.h"
#include "support/TlsPeers.h"
#include "support/Ways.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct SignInTest : ScreenTest {
    // The new account form must be open already. All three fields are typed again at each call, so
    // a test can call this again after a refusal that emptied the address.
    void createAccount(const QString& user, const QString& email)
    {
        app.type("createnewmovie.newcentreid", "HILL");
        app.type("createnewmovie.newuserid", user);
        app.type("createnewmovie.newemail", email);
        tap("createnewmovie.createnewaccount");
    }
};

/// Signs in through a web server that keeps connections and writes those bytes past the sign-in's answer,
/// opens a group's register and a student in it, and gives the paths of the requests as the service had
/// them.
std::vector<std::string> pathsAfterASignInThatLeftBytes(const Certificate* tls, const std::string& leftover)
{
    // A service of its own gives each run a request list that starts empty. The app is declared
    // last and so is destroyed first, while the server it talks to still stands.
    TestService service;
    ServiceFront front(service, tls);
    front.leaveAfter("login2.php", leftover);
    const QTemporaryDir deviceFolder;
    Driver app(front.address(), deviceFolder.path());
    const auto tap = [&](const QString& path) {
        app.press(path);
        app.settle();
    };
    // Percent-encoding keeps line breaks in the leftover bytes readable in a failure message.
    const std::string what = std::string(tls ? "over TLS, " : "plain, ") +
                             QByteArray::fromStdString(leftover).toPercentEncoding().data();

    signIn(app, tap);
    EXPECT_EQ(app.screen(), 10) << what;
    EXPECT_FALSE(app.isBlocked()) << what;
    // The group list is the first thing asked for after the sign-in, so it is where leftover bytes
    // would show if they were read as a reply.
    EXPECT_EQ(app.get("subject4.subjectname").text, "PHYSICS") << what;
    chooseGroup(app, tap, "MATHS", "10A");
    tap("classmenu.myrevision");
    tap("progresstrackerhome.student1.highlightstudent");
    EXPECT_EQ(app.screen(), 11) << what;
    EXPECT_FALSE(app.isBlocked()) << what;

    std::vector<std::string> paths;
    for (const school::HttpRequest& request : service.requests())
        paths.push_back(request.path);
    return paths;
}

TEST(SignInThroughAWebServer, BytesPastTheAnswerAreNeverTakenForTheNext)
{
    // The run to compare with: no TLS and nothing left over.
    const std::vector<std::string> asked = pathsAfterASignInThatLeftBytes(nullptr, {});
    // Without this, runs that all stopped early could agree on a list of next to nothing.
    ASSERT_GT(asked.size(), 3);
    const Certificate certificate;
    // OpenSSL takes its default certificates from the file named here, which lets the app accept
    // the test's own. It has to be set before the first TLS run.
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const Certificate* tls : {static_cast<const Certificate*>(nullptr), &certificate}) {
        // The third leftover is a complete reply, with a body of exactly the 11 bytes its header
        // announces, so nothing in its form would give it away as stale.
        for (const std::string leftover :
             {"\r\n", "\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nvar1=STALE,"}) {
            // Each request reached the service once, and no other.
            EXPECT_EQ(pathsAfterASignInThatLeftBytes(tls, leftover), asked);
        }
    }
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // setting.
    qunsetenv("SSL_CERT_FILE");
}

TEST_F(SignInTest, SignsInAndRemembersTheIdsButNotThePassword)
{
    app.type("loginmovie.logincentreid", "DEMO");
    app.type("loginmovie.loginuserid", "TEACHER");
    // With the password still empty, the press must send nothing.
    tap("loginmovie.loginbutton");
    EXPECT_EQ(service.count("login2.php"), 0);

    app.type("loginmovie.loginpassword", "1234");
    app.key(Qt::Key_Return);
    app.awaitReplies();
    // Half of the one-second slide takes the form 400 to the left of its resting x of -2. The
    // group list counts as the screen only after the other half.
    app.advance(500ms);
    EXPECT_EQ(app.get("loginmovie").x, -402);
    app.advance(500ms);
    EXPECT_EQ(app.screen(), 10);
    // The whole set of variables is compared, so an additional one would fail too.
    EXPECT_EQ(service.last("login2.php"),
              (Variables{{"logincentreid", "DEMO"}, {"loginuserid", "TEACHER"}, {"loginpassword", "1234"}}));

    app.settle();
    tap("logout.logoutbutton");
    app.press("logoutmessage.yesbutton");
    EXPECT_EQ(app.screen(), 1);
    EXPECT_FALSE(app.isBlocked());
    EXPECT_EQ(text("loginmovie.loginuserid"), "TEACHER");
    EXPECT_EQ(text("loginmovie.loginpassword"), "");
}

TEST_F(SignInTest, ARefusalSaysWhyAndEmptiesOnlyThePassword)
{
    // The status word alone selects the message. The second round starts from the form as the
    // first refusal left it, so that form must still work.
    for (const auto& [success, message] :
         {std::pair("false", "Login details not recognised."), {"false2", "Account on blocked list."}}) {
        service.answerStatus("login2.php", success);
        signIn();
        EXPECT_EQ(text("loginmovie.phpmessage"), message);
        EXPECT_EQ(text("loginmovie.loginpassword"), "");
        EXPECT_EQ(text("loginmovie.loginuserid"), "TEACHER");
        EXPECT_FALSE(app.isBlocked());
    }
}

TEST_F(SignInTest, AnEmptyAnswerIsNoUserId)
{
    // An empty status is neither a refusal nor an id. The app stays on the sign-in screen, blocked
    // by the crash notice, and pressing that notice leads to a form with an empty user id.
    service.answerStatus("login2.php", "");
    signIn();
    EXPECT_EQ(app.screen(), 1);
    EXPECT_TRUE(app.isBlocked());
    tap("crashed");
    EXPECT_EQ(text("loginmovie.loginuserid"), "");

    // The same holds for a new account: without a status, the question that follows a success is
    // not even built.
    service.answerStatus("newaccount2.php", "");
    tap("loginmovie.needtocreatenew");
    createAccount("NEW", "new@hill.example");
    EXPECT_FALSE(app.has("findpassword"));
}

TEST_F(SignInTest, ANetworkFailureLosesNothing)
{
    service.fail("login2.php");
    signIn();
    EXPECT_TRUE(app.isBlocked());
    tap("errorconnectionmessage.okbutton");

    service.restore("login2.php");
    // Nothing is typed again before this press, so it succeeds only if the failure left all three
    // fields filled, the password included.
    tap("loginmovie.loginbutton");
    EXPECT_EQ(app.screen(), 10);
}

TEST_F(SignInTest, AReplyTooLargeToHoldIsANetworkFailure)
{
    // The status alone is as long as the largest reply allowed. The app must answer as it does to
    // a lost connection, with a message that OK clears and the user id still in place.
    service.answerStatus("login2.php", std::string(Http::largestReply, '7'));
    signIn();
    EXPECT_EQ(app.screen(), 1);
    EXPECT_TRUE(inView("errorconnectionmessage"));
    tap("errorconnectionmessage.okbutton");
    EXPECT_FALSE(app.isBlocked());
    EXPECT_EQ(text("loginmovie.loginuserid"), "TEACHER");
}

TEST_F(SignInTest, ANewAccountSignsInWithTheMailedPassword)
{
    tap("loginmovie.needtocreatenew");
    createAccount("XTWAT", "new@hill.example");
    EXPECT_EQ(text("createnewmovie.phpmessage"), "Inappropriate content not allowed.");
    // The refused name never left the app: the check comes before the request.
    EXPECT_EQ(service.count("newaccount2.php"), 0);

    // In form encoding a bare plus sign stands for a space. The outbox is searched for the address
    // with its plus, so the row is found only if the sign was escaped on the way.
    createAccount("NEW", "new+1@hill.example");
    // The app chooses the password and sends it along. It runs from 1000 to 9999, with no leading
    // zero, and the mail must carry the same one.
    const std::string password = service.last("newaccount2.php").at("newpassword");
    EXPECT_THAT(password, MatchesRegex("[1-9][0-9]{3}"));
    EXPECT_THAT(service.sql("SELECT message FROM outbox WHERE recipient = 'new+1@hill.example'").at(0).at(0),
                HasSubstr(password));
    EXPECT_TRUE(app.isBlocked());

    tap("findpassword.yesbutton");
    // Only the password is typed here, so the centre and user id must have been carried over from
    // the new account.
    app.type("loginmovie.loginpassword", QString::fromStdString(password));
    tap("loginmovie.loginbutton");
    EXPECT_TRUE(inView("tutor1"));
    EXPECT_FALSE(inView("subject2"));
}

TEST_F(SignInTest, AReplyToANewAccountLeavesTheScreenDimmedAsItWas)
{
    tap("loginmovie.needtocreatenew");
    // Holding the reply keeps the request pending while the second below brings dimmer and spinner
    // fully in.
    service.hold("newaccount2.php");
    app.type("createnewmovie.newcentreid", "HILL");
    app.type("createnewmovie.newuserid", "NEW");
    app.type("createnewmovie.newemail", "new@hill.example");
    app.press("createnewmovie.createnewaccount");
    app.advance(1s);
    service.restore("newaccount2.php");
    app.awaitReplies();

    // The spinner fades over one second along a curve that is slow at both ends: after a quarter
    // it has lost 2 * 0.25 * 0.25 = 0.125, after half 0.5. The dimmer stays at 1 throughout,
    // because the question about the password needs it next.
    for (const double spinner : {0.875, 0.5, 0.125, 0.0}) {
        app.advance(250ms);
        EXPECT_EQ(app.get("fadedbackground").alpha, 1);
        EXPECT_EQ(app.get("loadingbar").alpha, spinner);
    }
    EXPECT_TRUE(inView("findpassword"));
}

TEST_F(SignInTest, ARefusedAccountSaysWhy)
{
    service.sql("INSERT INTO blocked_emails VALUES ('bad@hill.example')");
    service.sql("INSERT INTO safe_emails VALUES ('good@hill.example')");
    tap("loginmovie.needtocreatenew");

    createAccount("NEW", "BAD@hill.example");
    EXPECT_EQ(text("createnewmovie.phpmessage"), "Email address is on the blocked list");
    createAccount("NEW", "other@hill.example");
    EXPECT_EQ(text("createnewmovie.phpmessage"), "Not on safe list - contact " CONTACT_ADDRESS);
    EXPECT_EQ(text("createnewmovie.newemail"), "");
    createAccount("NEW", "Good@hill.example");
    EXPECT_TRUE(inView("findpassword"));
}

TEST_F(SignInTest, ResendsAForgottenPassword)
{
    app.press("loginmovie.forgottenpassword");
    app.press("loginmovie.needtocreatenew"); // while the form slides away
    app.settle();
    EXPECT_FALSE(app.has("createnewmovie")); // not even built

    app.type("passwordremindmovie.newemail", "nobody@demo.example");
    tap("passwordremindmovie.createnewaccount");
    EXPECT_EQ(text("passwordremindmovie.phpmessage"), "Email address is not recognised");

    app.type("passwordremindmovie.newemail", "teacher@demo.example");
    // Pressed twice with no wait between. The count of 2 is one request for the unknown address
    // and one for this one, so the second press sent nothing.
    app.press("passwordremindmovie.createnewaccount");
    tap("passwordremindmovie.createnewaccount");
    EXPECT_EQ(service.count("resendemail.php"), 2);
    // -2 is the resting place and 800 is off to the right: the question lies over the sign-in
    // form, and the reminder has gone.
    EXPECT_EQ(app.get("findpassword").x, -2);
    EXPECT_EQ(app.get("passwordremindmovie").x, 800);
    EXPECT_EQ(app.get("loginmovie").x, -2);
}

TEST_F(SignInTest, AfterAResendsNetworkFailureOkFadesOnlyTheDimmerAndSendsAgain)
{
    service.fail("resendemail.php");
    tap("loginmovie.forgottenpassword");
    app.type("passwordremindmovie.newemail", "teacher@demo.example");
    tap("passwordremindmovie.createnewaccount");
    app.press("errorconnectionmessage.okbutton");
    for (const double dimmer : {0.875, 0.5, 0.125, 0.0}) {
        app.advance(250ms);
        EXPECT_EQ(app.get("fadedbackground").alpha, dimmer);
        EXPECT_EQ(app.get("loadingbar").alpha, 0) << "the spinner was never shown";
    }

    service.restore("resendemail.php");
    tap("passwordremindmovie.createnewaccount");
    // The failed request counts as well, so 2 means one failure and one repeat. The address was
    // not typed again.
    EXPECT_EQ(service.count("resendemail.php"), 2);
    EXPECT_TRUE(inView("findpassword"));
}

TEST_F(SignInTest, TextTooLongForAFieldScrollsInsideItsPadding)
{
    const QString longText(60, 'W');
    app.type("loginmovie.logincentreid", longText);
    app.type("loginmovie.loginuserid", longText); // which keeps the keyboard, and so shows its cursor
    const QImage shot = app.shot();
    // Counts the pixels darker than a grey of 200. The right and bottom of a QRect are its last
    // column and row, hence the inclusive loops.
    const auto inkIn = [&](const QRect& strip) {
        int dark = 0;
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x)
                dark += qGray(shot.pixel(x, y)) < 200;
        }
        return dark;
    };

    for (const char* path : {"loginmovie.logincentreid", "loginmovie.loginuserid"}) {
        const QRect field =
            QRectF(app.centreOf(path) - QPointF(app.get(path).width, app.get(path).height) / 2,
                   QSizeF(app.get(path).width, app.get(path).height))
                .toRect();
        // Rows through the middle of the box, inside the border and short of the text's padding.
        const int top = field.bottom() - 30;
        const int bottom = field.bottom() - 14;
        // Seven columns just inside the border, first on the left and then on the right. Ink there
        // would mean that the scrolled text is not clipped at its padding.
        EXPECT_EQ(inkIn(QRect(QPoint(field.left() + 3, top), QPoint(field.left() + 9, bottom))), 0) << path;
        EXPECT_EQ(inkIn(QRect(QPoint(field.right() - 9, top), QPoint(field.right() - 3, bottom))), 0) << path;
        EXPECT_EQ(text(path), longText);
    }

    const QString centre = "loginmovie.logincentreid";
    // A point 4 inside the left edge and so short of the text. The other field has the keyboard at
    // this time, so the Q arrives here only if the press moved it.
    const QPointF padding(app.centreOf(centre).x() - app.get(centre).width / 2 + 4,
                          app.centreOf(centre).y() + 11);
    app.down(padding);
    app.up(padding);
    app.key(Qt::Key_unknown, {}, "Q");
    EXPECT_EQ(text(centre), longText + "Q") << "a press on the padding gives the field the keyboard";
}

TEST_F(SignInTest, AFieldWithoutTheKeyboardShowsTheStartOfItsText)
{
    const QString centre = "loginmovie.logincentreid";
    const QString user = "loginmovie.loginuserid";
    const QString password = "loginmovie.loginpassword";
    // The start of a field's box, with the padding and the first letters of a text that fits.
    const auto start = [this](const QImage& shot, const QString& field) {
        const QRectF box = drawnAt(field);
        return shot.copy(QRectF(box.left() + 2, box.bottom() - 42, 32, 40).toRect());
    };

    // The reference pictures, of a text that fits. Tab then takes the keyboard from the password,
    // so that no cursor is drawn in the parts compared.
    app.type(centre, "AWW");
    app.type(password, "AWW");
    app.key(Qt::Key_Tab);
    const QImage fitting = app.shot();

    // As the grade boxes are.
    app.app().display().stage().field(user).set("horizontalAlignment", Qt::AlignHCenter);
    // The same first three letters as in the reference, 60 in all. Only the first is an A, so a
    // field scrolled to its end would show nothing but W and differ.
    const QString longText = "AWW" + QString(57, 'W');
    for (const QString& field : {centre, user, password})
        app.type(field, longText);
    app.key(Qt::Key_Tab);
    const QImage overflowing = app.shot();

    EXPECT_TRUE(start(overflowing, centre) == start(fitting, centre));
    // This field is set to centre its text, yet is compared with the left-aligned one: a text that
    // overflows must begin at the left edge either way.
    EXPECT_TRUE(start(overflowing, user) == start(fitting, centre)) << "though centred when it fits";
    EXPECT_TRUE(start(overflowing, password) == start(fitting, password));
    EXPECT_EQ(text(password), longText);
}

} // namespace
