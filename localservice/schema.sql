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

CREATE TABLE targets (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    student  INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    subject  TEXT NOT NULL,
    dated    TEXT NOT NULL,
    target   TEXT NOT NULL,
    set_by   INTEGER NOT NULL DEFAULT 0 CHECK (set_by IN (0, 1)), -- a teacher, the student
    achieved INTEGER NOT NULL DEFAULT 0 CHECK (achieved IN (0, 1))
);
CREATE INDEX targets_by_student ON targets (student, subject);

CREATE TABLE triumphs (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    student INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    dated   TEXT NOT NULL,
    triumph TEXT NOT NULL
);
CREATE INDEX triumphs_by_student ON triumphs (student);

-- What students earn in their own app. Targets and triumphs are counted from their tables.
CREATE TABLE reward_counts (
    student        INTEGER PRIMARY KEY REFERENCES students ON DELETE CASCADE,
    timetable      INTEGER NOT NULL,
    homework       INTEGER NOT NULL,
    tutor_record   INTEGER NOT NULL,
    subject_record INTEGER NOT NULL,
    revision_cards INTEGER NOT NULL,
    websites       INTEGER NOT NULL,
    dates          INTEGER NOT NULL
);

-- Overview grids ------------------------------------------------------------------------------------------

-- A locked column of a class overview, shared by all who teach the class. It never stops a teacher's save.
CREATE TABLE column_locks (
    centre   TEXT NOT NULL,
    subject  TEXT NOT NULL,
    class    TEXT NOT NULL,
    year     INTEGER NOT NULL,
    position INTEGER NOT NULL CHECK (position BETWEEN 1 AND 8),
    PRIMARY KEY (centre, subject, class, year, position)
);

CREATE TABLE homework_grades (
    enrolment INTEGER NOT NULL REFERENCES enrolments ON DELETE CASCADE,
    year      INTEGER NOT NULL CHECK (year BETWEEN 7 AND 13),
    term      INTEGER NOT NULL CHECK (term BETWEEN 1 AND 6),
    task1     TEXT NOT NULL,
    task2     TEXT NOT NULL,
    task3     TEXT NOT NULL,
    task4     TEXT NOT NULL,
    task5     TEXT NOT NULL,
    task6     TEXT NOT NULL,
    task7     TEXT NOT NULL,
    task8     TEXT NOT NULL,
    PRIMARY KEY (enrolment, year, term)
);

-- Seating and sanctions plans -----------------------------------------------------------------------------

CREATE TABLE desks (
    teacher INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    subject TEXT NOT NULL,
    class   TEXT NOT NULL,
    desk    INTEGER NOT NULL CHECK (desk BETWEEN 1 AND 33),
    student INTEGER REFERENCES students ON DELETE SET NULL,
    x       TEXT NOT NULL,
    y       TEXT NOT NULL,
    angle   TEXT NOT NULL,
    PRIMARY KEY (teacher, subject, class, desk)
);
CREATE INDEX desks_by_student ON desks (student);

-- Shared by all who teach the class. The centre is the student's own.
CREATE TABLE sanctions (
    student   INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    subject   TEXT NOT NULL,
    class     TEXT NOT NULL,
    lateness  INTEGER NOT NULL,
    equipment INTEGER NOT NULL,
    behaviour INTEGER NOT NULL,
    homework  INTEGER NOT NULL,
    mobile    INTEGER NOT NULL,
    uniform   INTEGER NOT NULL,
    truancy   INTEGER NOT NULL,
    defiance  INTEGER NOT NULL,
    PRIMARY KEY (student, subject, class)
);

-- Live feedback -------------------------------------------------------------------------------------------

-- The students logged in to a group's two collections, in the order in which they came.
CREATE TABLE feedback_answers (
    id             INTEGER PRIMARY KEY AUTOINCREMENT,
    teaching_group INTEGER NOT NULL REFERENCES teaching_groups ON DELETE CASCADE,
    choice         INTEGER NOT NULL CHECK (choice IN (1, 2)), -- ABCD, written
    student        INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    answer         TEXT, -- NULL until it is given
    UNIQUE (teaching_group, choice, student)
);

CREATE TABLE fastest_fingers (
    teaching_group INTEGER PRIMARY KEY REFERENCES teaching_groups ON DELETE CASCADE,
    winner         INTEGER NOT NULL REFERENCES students ON DELETE CASCADE
);

-- Class forum ---------------------------------------------------------------------------------------------

CREATE TABLE forum_topics (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    author   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    subject  TEXT NOT NULL,
    class    TEXT NOT NULL,
    title    TEXT NOT NULL,
    question TEXT NOT NULL
);
CREATE INDEX forum_topics_by_class ON forum_topics (subject, class);

CREATE TABLE forum_answers (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    topic  INTEGER NOT NULL REFERENCES forum_topics ON DELETE CASCADE,
    author INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    answer TEXT NOT NULL
);
CREATE INDEX forum_answers_by_topic ON forum_answers (topic);

-- Gap analyses --------------------------------------------------------------------------------------------

CREATE TABLE gap_analyses (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    owner   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    centre  TEXT NOT NULL,
    subject TEXT NOT NULL,
    year    INTEGER NOT NULL,
    title   TEXT NOT NULL
);
CREATE INDEX gap_analyses_by_subject ON gap_analyses (centre, subject, year);

-- Only the slots that hold any text.
CREATE TABLE gap_skills (
    analysis   INTEGER NOT NULL REFERENCES gap_analyses ON DELETE CASCADE,
    skill      INTEGER NOT NULL CHECK (skill BETWEEN 1 AND 64),
    objective  TEXT NOT NULL,
    activity_a TEXT NOT NULL,
    maximum    TEXT NOT NULL CHECK (maximum NOT GLOB '*[^0-9]*'),
    answer_a   TEXT NOT NULL,
    question   TEXT NOT NULL,
    activity_b TEXT NOT NULL,
    activity_c TEXT NOT NULL,
    answer_b   TEXT NOT NULL,
    answer_c   TEXT NOT NULL,
    PRIMARY KEY (analysis, skill)
);

CREATE TABLE gap_marks (
    analysis INTEGER NOT NULL REFERENCES gap_analyses ON DELETE CASCADE,
    student  INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    skill    INTEGER NOT NULL CHECK (skill BETWEEN 1 AND 64),
    mark     TEXT NOT NULL CHECK (mark <> '' AND mark NOT GLOB '*[^0-9]*'),
    PRIMARY KEY (analysis, student, skill)
) WITHOUT ROWID;

-- Revision ------------------------------------------------------------------------------------------------


CREATE TABLE revision_cards (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    owner    INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    subject  TEXT NOT NULL,
    class    TEXT NOT NULL,
    question TEXT NOT NULL,
    answer   TEXT NOT NULL
);
CREATE INDEX revision_cards_by_class ON revision_cards (subject, class, owner);

CREATE TABLE mind_maps (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    owner   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    subject TEXT NOT NULL,
    class   TEXT NOT NULL,
    year    TEXT NOT NULL,
    title   TEXT NOT NULL,
    name    TEXT NOT NULL UNIQUE -- the picture's, without its ending
);
CREATE INDEX mind_maps_by_class ON mind_maps (subject, class, owner);

CREATE TABLE mind_map_pictures (
    map  INTEGER PRIMARY KEY REFERENCES mind_maps ON DELETE CASCADE,
    jpeg BLOB NOT NULL
);

-- A report keeps what was reported, also after that has been changed or deleted.
CREATE TABLE card_reports (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    reporter INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    subject  TEXT NOT NULL,
    year     TEXT NOT NULL,
    question TEXT NOT NULL,
    answer   TEXT NOT NULL
);

CREATE TABLE mind_map_reports (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    reporter INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    name     TEXT NOT NULL
);

-- Quizzes and skills tests --------------------------------------------------------------------------------

-- A quiz or a skills test. It belongs to a class, whichever of the class's teachers owns it.
CREATE TABLE assessments (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    kind    TEXT NOT NULL CHECK (kind IN ('quiz', 'skills test')),
    owner   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    centre  TEXT NOT NULL,
    subject TEXT NOT NULL,
    class   TEXT NOT NULL,
    title   TEXT NOT NULL
);
CREATE INDEX assessments_by_class ON assessments (centre, subject, class, kind);

CREATE TABLE quiz_questions (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    quiz     INTEGER NOT NULL REFERENCES assessments ON DELETE CASCADE,
    question TEXT NOT NULL,
    a        TEXT NOT NULL,
    b        TEXT NOT NULL,
    c        TEXT NOT NULL,
    d        TEXT NOT NULL
);
CREATE INDEX quiz_questions_by_quiz ON quiz_questions (quiz);

CREATE TABLE quiz_answers (
    question INTEGER NOT NULL REFERENCES quiz_questions ON DELETE CASCADE,
    student  INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    choice   INTEGER NOT NULL CHECK (choice BETWEEN 1 AND 4), -- A to D
    PRIMARY KEY (question, student)
);

-- Only the places of a sheet that are filled.
CREATE TABLE test_skills (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    test   INTEGER NOT NULL REFERENCES assessments ON DELETE CASCADE,
    number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 8),
    skill  TEXT NOT NULL CHECK (skill <> ''),
    UNIQUE (test, number)
);

CREATE TABLE skill_ratings (
    skill   INTEGER NOT NULL REFERENCES test_skills ON DELETE CASCADE,
    student INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
    colour  INTEGER NOT NULL CHECK (colour BETWEEN 1 AND 3), -- red, amber, green
    PRIMARY KEY (skill, student)
);

-- Timetables ----------------------------------------------------------------------------------------------

CREATE TABLE timetables (
    teacher INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    weeks   TEXT NOT NULL,
    periods TEXT NOT NULL,
    weekend TEXT NOT NULL
);

CREATE TABLE timetable_cells (
    teacher INTEGER NOT NULL REFERENCES timetables ON DELETE CASCADE,
    number  INTEGER NOT NULL CHECK (number BETWEEN 1 AND 84), -- by week, then day, then period
    lesson  TEXT NOT NULL,
    room    TEXT NOT NULL,
    colour  TEXT NOT NULL,
    PRIMARY KEY (teacher, number)
);

-- Dates, websites and the house feed ----------------------------------------------------------------------

CREATE TABLE important_dates (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    teacher    INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    dated      TEXT NOT NULL, -- DD/MM/YY
    year_first TEXT NOT NULL, -- YY/MM/DD
    event      TEXT NOT NULL
);
CREATE INDEX important_dates_by_teacher ON important_dates (teacher, year_first);

CREATE TABLE websites (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    subject TEXT NOT NULL,
    owner   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    title   TEXT NOT NULL,
    address TEXT NOT NULL
);
CREATE INDEX websites_by_subject ON websites (subject);

CREATE TABLE website_reports (
    website  INTEGER NOT NULL REFERENCES websites ON DELETE CASCADE,
    reporter INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (website, reporter)
);

CREATE TABLE feed_notices (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    centre TEXT NOT NULL,
    class  TEXT NOT NULL,
    dated  TEXT NOT NULL,
    notice TEXT NOT NULL
);
CREATE INDEX feed_notices_by_class ON feed_notices (centre, class);
