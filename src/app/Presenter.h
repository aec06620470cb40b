#pragma once

#include "app/AppState.h"
#include "app/BusyOverlay.h"
#include "app/Dialog.h"
#include "app/ScreenId.h"
#include "service/Form.h"
#include "service/Request.h"

class AppController;
class Pointer;

/// The base of every screen, and of the lists and dialogs that screens are made of: the words they speak in.
/// A presenter lives as long as the app and keeps values, never handles; all it starts belongs to the visit.
class Presenter {
public:
    explicit Presenter(AppController& app) : m_app(app) {}
    virtual ~Presenter() = default;
    Q_DISABLE_COPY_MOVE(Presenter)

protected:
    AppController& app() const { return m_app; }
    AppState& state() const;
    Pointer& pointer() const;

    // Items of the layout in view, by dotted path.
    Panel panel(const QString& path) const;
    /// The root of the layout in view, for the properties that its file declares there.
    Panel layout() const;
    /// Has the layout build a part that it makes only on first use, by setting the root's flag of that name.
    /// True the first time in a visit, when the part's controls want arming.
    bool buildOnce(const char* flag) const;
    Dialog dialog(const QString& path) const { return Dialog(panel(path)); }
    Text text(const QString& path) const { return Text(panel(path)); }
    Field field(const QString& path) const { return Field(panel(path)); }
    Button button(const QString& path) const { return Button(panel(path)); }

    /// What stands in some fields of a panel, as variables of the fields' own names.
    Form typedIn(const QString& panelPath, std::initializer_list<const char*> fieldNames) const;

    /// Posts a form to a script of the service.
    Request request(const QString& script, const Form& form) const;
    /// Gets a page or a stored picture of the service.
    Request fetch(const QString& name, const Form& query = {}) const;
    Request upload(const QString& script, const Form& query, const QByteArray& bytes) const;

    void moveTo(ScreenId position) const;
    /// The move as a step, for the end of a transition.
    Step movingTo(ScreenId position) const;
    /// The same for the ways back to the group menu and the feedback hub, which then come in from the left.
    Step returningToMenu() const;
    Step returningToHub() const;

    const BusyOverlay& overlay() const;
    /// Shows the busy overlay. A step hung on it runs a second later, when the slides that leave as it comes
    /// end, however little it had left to fade in.
    Transition& showbusyoverlay() const;
    Transition& hidebusyoverlay() const { return overlay().hide(); }

    // The two notices that outlive a visit. OK always slides them away, and runs `ok` if the visit is still
    // open.
    void showNetworkError(Step ok, Side from = Side::right) const;
    void showPrintNotice(Step ok) const;

private:
    void showNotice(const QString& name, const QString& okButton, Step ok, Side from) const;

    AppController& m_app;
};
