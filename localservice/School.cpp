/*
 * Routes HTTP requests and student commands to the functions that the features list, and runs each
 * inside withDatabase(). That method holds the one lock and opens the transaction, so calls from
 * several server threads reach the database one after another. Failures leave as exceptions, which
 * roll the transaction back; answer() turns them into replies, while the other entry points let
 * them through to their caller.
 */
#include "localservice/School.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <iostream>
#include <thread>

namespace school {
namespace {

const Script* scriptFor(const HttpRequest& request)
{
    for (const Feature& feature : allFeatures()) {
        for (const Script& script : feature.scripts) {
            // "*.jpeg" is tested as the ending ".jpeg". The first match in feature order wins, and
            // a path asked with the wrong method counts as not found.
            const bool matches = script.path.starts_with('*') ? request.path.ends_with(script.path.substr(1))
                                                              : request.path == script.path;
            if (matches && script.method == request.method)
                return &script;
        }
    }
    return nullptr;
}

} // namespace

Variables HttpRequest::variables() const
{
    Variables all = decodeForm(query);
    // An upload's body is raw bytes, not a form; the script gets it through the call's body
    // instead.
    if (!isUpload)
        all.merge(decodeForm(body));
    return all;
}

Reply School::answer(const HttpRequest& request)
{
    const Script* script = scriptFor(request);
    if (!script)
        return Reply::error(404);
    // Outside the lock, so that a held poll keeps nobody else waiting.
    if (script->isPolled)
        std::this_thread::sleep_for(m_pollHold);

    try {
        // Outside the lock too, for a form may be large: it is decoded, or refused, and later freed, while
        // others are answered.
        const Variables variables = request.variables();
        Reply reply;
        // The reply is returned only after the commit, so a change that could not be stored is
        // never reported as done.
        withDatabase([&](Database& db) {
            Call call{.db = db, .variables = variables, .path = request.path, .body = request.body};
            reply = script->answer(call);
        });
        return reply;
    } catch (const Refusal&) {
        // A refusal is an ordinary answer, sent with status 200 and "success=false".
        return Reply::status("false");
    } catch (const std::exception& failure) {
        std::cerr << script->path << " failed: " << failure.what() << '\n';
        return Reply::error(500);
    }
}

void School::fillWithSample()
{
    // The check and all the samples share one transaction, so a feature that fails leaves the
    // folder as empty as before.
    withDatabase([](Database& db) {
        require(db.number("SELECT count(*) FROM accounts") == 0, "this folder holds a school already");
        for (const Feature& feature : allFeatures()) {
            if (feature.addSample)
                feature.addSample(db);
        }
    });
}

void School::runStudentCommand(std::string_view name, Variables options)
{
    for (const Feature& feature : allFeatures()) {
        for (const StudentCommand& command : feature.studentCommands) {
            if (command.name != name)
                continue;
            return withDatabase([&](Database& db) {
                Call call{.db = db, .variables = options};
                command.run(call);
            });
        }
    }
    throw Refusal("a student has no such command");
}

// The mutex is not recursive: `work` must use the database it is given and never call back into
// this method.
void School::withDatabase(const std::function<void(Database&)>& work)
{
    const std::scoped_lock lock(m_oneAtATime);
    try {
        m_db.transaction([&] { work(m_db); });
    } catch (const SQLite::Exception& failure) {
        // The schema's own rules refuse duplicates and values out of range.
        if (failure.getErrorCode() == SQLITE_CONSTRAINT)
            throw Refusal(failure.what());
        throw;
    }
}

} // namespace school
