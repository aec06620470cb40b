#pragma once

#include "app/Presenter.h"

#include <QPointer>

class WebView;
struct GapChoice;

/// The whole class's report, which the service makes: as a page inside the app, or for printing.
class GapClassReport : public Presenter {
public:
    GapClassReport(AppController& app, const GapChoice& choice) : Presenter(app), m_choice(choice) {}

    void gapwebview();
    void gapwebviewprint();

private:
    void closeSwv();
    void onErrorgapwebview();
    void closeView();
    Form query() const;

    const GapChoice& m_choice;
    /// Belongs to the layout, and so ends with the visit.
    QPointer<WebView> webView;
};
