/*
 * Opens the class report as a web page over the busy overlay, or asks the service for the version
 * to print. Both send the same query, built from the state and the chosen analysis. The close
 * button and a load error both end in closeView(), which empties webView so that the next call
 * opens a new page.
 */
#include "screens/gapanalysis/GapClassReport.h"

#include "app/AppController.h"
#include "platform/WebView.h"
#include "screens/gapanalysis/GapChoice.h"

void GapClassReport::gapwebview()
{
    const Button closewindow = button("closewindow");
    closewindow.arm({this, &GapClassReport::closeSwv});
    closewindow.set("parked", false);
    closewindow.fadeIn();
    showbusyoverlay();
    // A page that is already open is kept, so a second press does not put another on top of it.
    if (webView)
        return;

    webView = WebView::open(app().display(), app().activity(), panel("webView"),
                            app().service().address("gapwebview.php", query()),
                            {this, &GapClassReport::onErrorgapwebview});
}

void GapClassReport::closeSwv()
{
    if (!webView)
        return;
    hidebusyoverlay();
    closeView();
}

void GapClassReport::onErrorgapwebview()
{
    showNetworkError([this] { hidebusyoverlay(); });
    if (webView)
        closeView();
}

// Uses webView without a test, so callers have to check it first, as both do.
void GapClassReport::closeView()
{
    const Button closewindow = button("closewindow");
    closewindow.disarm();
    // The button is parked after the fade, since parking it at once would cut the fade short.
    closewindow.fadeOut().then([closewindow] { closewindow.set("parked", true); });
    webView->close();
    webView.clear();
}

void GapClassReport::gapwebviewprint()
{
    showbusyoverlay();
    showPrintNotice([this] { hidebusyoverlay(); });
    fetch("test2.php", query().add("teacherid", state().iduser));
}

Form GapClassReport::query() const
{
    return {{"centreid", state().centrevalue},
            {"gapanalysisnumber", m_choice.gapanalysisnumber},
            {"subject", state().subjectfocus},
            {"classname", state().classfocus},
            {"yeargroup", state().selectedyeargroup}};
}
