#pragma once

#include <QString>

/// Free text as the service stores it: without the six characters that would break a list reply.
QString escapetext(QString text);
QString unescapetext(QString text);
