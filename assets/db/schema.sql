-- OndrelDB.db: one row per graded attempt and one per diary entry.
CREATE TABLE calificacion_actividades (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Actividad INTEGER,
    Apartado INTEGER,
    Puntaje INTEGER,
    Fecha TEXT
);
-- Every score query filters on area and activity. The index holds every
-- column, so "select *" for one activity reads only that activity's rows
-- (in ID order) instead of visiting the whole table.
CREATE INDEX calificacion_apartado_actividad
    ON calificacion_actividades (Apartado, Actividad, ID, Puntaje, Fecha);

CREATE TABLE preguntas_diarias (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Emocion TEXT,
    Pregunta1 TEXT,
    Pregunta2 TEXT,
    Pregunta3 TEXT,
    Fecha TEXT,
    Imagen INTEGER
);
-- The version of this layout, kept in the file: a store of an earlier one is
-- brought up to it, and one of a later version is never called damaged.
PRAGMA user_version = 1;
