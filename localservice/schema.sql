-- The whole school. Ids are never reused; escaped text is kept as it came.
-- Raise schemaVersion in Database.cpp when a released table changes.

-- Accounts ------------------------------------------------------------------------------------------------

CREATE TABLE accounts (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    role     TEXT NOT NULL CHECK (role IN ('teacher', 'student')),
    centre   TEXT NOT NULL CHECK (centre <> ''),
    name     TEXT NOT NULL CHECK (name <> ''), -- the user id
    password TEXT NOT NULL CHECK (password <> ''),
    email    TEXT NOT NULL DEFAULT '',
    UNIQUE (centre, name)
);

CREATE TABLE students (
    id        INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    year      INTEGER NOT NULL CHECK (year BETWEEN 7 AND 13),
    lastlogin TEXT NOT NULL DEFAULT '',
    ks2       TEXT NOT NULL DEFAULT '',
    gender    INTEGER NOT NULL DEFAULT 0 CHECK (gender IN (0, 1, 2)), -- none, boy, girl
    eal       INTEGER NOT NULL DEFAULT 0 CHECK (eal IN (0, 1)),
    sen       INTEGER NOT NULL DEFAULT 0 CHECK (sen IN (0, 1)),
    fsm       INTEGER NOT NULL DEFAULT 0 CHECK (fsm IN (0, 1)),
    pp        INTEGER NOT NULL DEFAULT 0 CHECK (pp IN (0, 1))
);

-- While the safe list is empty, it allows every address.
CREATE TABLE blocked_emails (email TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE safe_emails (email TEXT PRIMARY KEY COLLATE NOCASE);

CREATE TABLE outbox (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    recipient TEXT NOT NULL,
    message   TEXT NOT NULL
);

-- Groups, registers and grades ----------------------------------------------------------------------------

CREATE TABLE teaching_groups (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    teacher  INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    subject  TEXT NOT NULL,
    class    TEXT NOT NULL,
    year     TEXT NOT NULL, -- '0' until it is set
    is_tutor INTEGER NOT NULL DEFAULT 0,
    UNIQUE (teacher, subject, class)
);

-- A student in one subject; the tutor group is the subject TUTOR. Without a class it only keeps the grades.
CREATE TABLE enrolments (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    student INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    subject TEXT NOT NULL CHECK (subject <> ''),
    class   TEXT,
    UNIQUE (student, subject)
);
CREATE INDEX enrolments_by_class ON enrolments (subject, class);

CREATE TABLE grades (
    enrolment INTEGER NOT NULL REFERENCES enrolments ON DELETE CASCADE,
    year      INTEGER NOT NULL CHECK (year BETWEEN 7 AND 13),
    term1     TEXT NOT NULL DEFAULT '',
    term2     TEXT NOT NULL DEFAULT '',
    term3     TEXT NOT NULL DEFAULT '',
    term4     TEXT NOT NULL DEFAULT '',
    term5     TEXT NOT NULL DEFAULT '',
    term6     TEXT NOT NULL DEFAULT '',
    target    TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (enrolment, year)
);

CREATE TABLE homework_tasks (
    teaching_group INTEGER PRIMARY KEY REFERENCES teaching_groups ON DELETE CASCADE,
    day            TEXT NOT NULL,
    month          TEXT NOT NULL,
    task           TEXT NOT NULL
);

-- Student profiles ----------------------------------------------------------------------------------------

CREATE TABLE tutor_records (
    student    INTEGER PRIMARY KEY REFERENCES students ON DELETE CASCADE,
    sanction1  TEXT NOT NULL DEFAULT '',
    sanction2  TEXT NOT NULL DEFAULT '',
    sanction3  TEXT NOT NULL DEFAULT '',
    sanction4  TEXT NOT NULL DEFAULT '',
    sanction5  TEXT NOT NULL DEFAULT '',
    attendance TEXT NOT NULL DEFAULT '',
    ambition   TEXT NOT NULL DEFAULT ''
);

-- Overview grids ------------------------------------------------------------------------------------------

-- Seating and sanctions plans -----------------------------------------------------------------------------

-- Live feedback -------------------------------------------------------------------------------------------

-- Gap analyses --------------------------------------------------------------------------------------------

-- Revision ------------------------------------------------------------------------------------------------

-- Quizzes, skills tests and the forum ---------------------------------------------------------------------

-- Timetables ----------------------------------------------------------------------------------------------

-- Dates, websites and the house feed ----------------------------------------------------------------------

CREATE TABLE feed_notices (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    centre TEXT NOT NULL,
    class  TEXT NOT NULL,
    dated  TEXT NOT NULL,
    notice TEXT NOT NULL
);
CREATE INDEX feed_notices_by_class ON feed_notices (centre, class);
