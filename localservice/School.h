#pragma once

#include "localservice/Feature.h"

#include <chrono>
#include <mutex>

namespace school {

struct HttpRequest {
    Method method;
    /// Decoded, without the leading slash.
    std::string path;
    std::string query;
    std::string body;
    bool isUpload = false;

    /// Those of the query, and those of a body that is a form.
    Variables variables() const;
};

/// The stored school and all that can be asked of it: one call at a time, each in its own transaction.
class School {
public:
    /// A poll waits for `pollHold` before it is answered, so that polling loads no core.
    explicit School(const std::filesystem::path& folder,
                    std::chrono::milliseconds pollHold = std::chrono::milliseconds(250))
        : m_db(folder), m_pollHold(pollHold)
    {
    }

    Reply answer(const HttpRequest& request);

    // These throw a Refusal that says why they cannot be done.
    void fillWithSample();
    void runStudentCommand(std::string_view name, Variables options);

    /// Runs `work` on the database as a call would.
    void withDatabase(const std::function<void(Database&)>& work);

private:
    std::mutex m_oneAtATime;
    Database m_db;
    std::chrono::milliseconds m_pollHold;
};

} // namespace school
