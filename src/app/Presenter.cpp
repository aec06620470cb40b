#include "app/Presenter.h"

#include "app/AppController.h"

AppState& Presenter::state() const
{
    return m_app.state();
}
Pointer& Presenter::pointer() const
{
    return m_app.visit().pointer();
}

Panel Presenter::panel(const QString& path) const
{
    return m_app.display().stage().panel(path);
}

Panel Presenter::layout() const
{
    return Panel(Item(m_app.visit().layout(), m_app.display().animator()));
}

bool Presenter::buildOnce(const char* flag) const
{
    return layout().buildOnce(flag);
}

Form Presenter::typedIn(const QString& panelPath, std::initializer_list<const char*> fieldNames) const
{
    const Panel fields = panel(panelPath);
    Form form;
    for (const char* name : fieldNames)
        form.add(name, fields.field(name).value());
    return form;
}

Request Presenter::request(const QString& script, const Form& form) const
{
    return m_app.service().post(&m_app.visit(), script, form);
}

Request Presenter::fetch(const QString& name, const Form& query) const
{
    return m_app.service().get(&m_app.visit(), name, query);
}

Request Presenter::upload(const QString& script, const Form& query, const QByteArray& bytes) const
{
    return m_app.service().upload(&m_app.visit(), script, query, bytes);
}

void Presenter::moveTo(ScreenId position) const
{
    m_app.moveTo(position);
}

Step Presenter::movingTo(ScreenId position) const
{
    return {this, &Presenter::moveTo, position};
}

Step Presenter::returningToMenu() const
{
    return [this] {
        state().teacherbackvalue.set();
        moveTo(ScreenId::subjecthome2);
    };
}

Step Presenter::returningToHub() const
{
    return [this] {
        state().afltransvalue.set();
        moveTo(ScreenId::aflhome);
    };
}

const BusyOverlay& Presenter::overlay() const
{
    return m_app.overlay();
}

Transition& Presenter::showbusyoverlay() const
{
    overlay().show();
    return overlay().wait();
}

void Presenter::showNetworkError(Step ok, Side from) const
{
    showNotice("errorconnectionmessage", "okbutton", std::move(ok), from);
}

void Presenter::showPrintNotice(Step ok) const
{
    showNotice("availableondesktop", "yesbutton", std::move(ok), Side::right);
}

void Presenter::showNotice(const QString& name, const QString& okButton, Step ok, Side from) const
{
    m_app.display().stage().buildOnce("hasNotices");
    const Dialog notice = dialog(name);
    notice.closeOn(okButton, m_app.visit().whileOpen(std::move(ok)));
    notice.open(from);
}
