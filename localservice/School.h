#pragma once

#include "localservice/Feature.h"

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
    explicit School(const std::filesystem::path& folder) : m_db(folder) {}

    Reply answer(const HttpRequest& request);

    // These throw a Refusal that says why they cannot be done.
    void fillWithSample();
    void runStudentCommand(std::string_view name, Variables options);

    /// Runs `work` on the database as a call would.
    void withDatabase(const std::function<void(Database&)>& work);

private:
    std::mutex m_oneAtATime;
    Database m_db;
};

} // namespace school
