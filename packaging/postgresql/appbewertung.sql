-- AppBewertung: a shared catalogue on a PostgreSQL server.
--
-- Run once, as a superuser, in the (empty) database that is to hold the
-- catalogue, for example:
--
--   sudo -u postgres createdb appbewertung
--   sudo -u postgres psql -d appbewertung -f /usr/share/appbewertung/postgresql/appbewertung.sql
--
-- It makes the catalogue's table apps and the two roles of its users:
--
--   appbewertung_editor  may add, change and delete apps
--   appbewertung_reader  may look at them, compare them, make reports and
--                        exports, and change nothing
--
-- Teachers are added with add-teacher.sql beside this file. Running this
-- script again changes nothing that is already in place.

\set ON_ERROR_STOP on
SET client_min_messages = warning;

BEGIN;

-- Roles belong to the whole server, not to one database: a second
-- catalogue on the same server shares them.
DO $$
BEGIN
    BEGIN
        CREATE ROLE appbewertung_editor NOLOGIN;
    EXCEPTION WHEN duplicate_object OR unique_violation THEN
        NULL;
    END;
    BEGIN
        CREATE ROLE appbewertung_reader NOLOGIN;
    EXCEPTION WHEN duplicate_object OR unique_violation THEN
        NULL;
    END;
END
$$;

-- One row per app, the same columns as in a teacher's own file. The id
-- names the app's two tables (werte007, fragen007).
CREATE TABLE IF NOT EXISTS public.apps (
    id integer PRIMARY KEY CHECK (id BETWEEN 1 AND 499),
    name text,
    inhalt1 text,
    inhalt2 text,
    bewertung text,
    linkand text,
    linkios text,
    linkonl text,
    linkwin text,
    linklin text,
    pfand text,
    pfios text,
    pfonl text,
    pfwin text,
    pflin text,
    uni text,
    kiga text,
    schule text,
    klab text,
    klbis text
);

-- The apps' past: every version a save replaced, the deleted apps (kept 90
-- days, to be restored), and who saved each app's present state and when.
-- The program keeps it up to date in every write; nobody edits it by hand.
CREATE TABLE IF NOT EXISTS public.verlauf (
    nr bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    app integer,
    geloescht bigint,
    art text NOT NULL,
    gespeichert text,
    von text,
    ersetzt text,
    ersetzt_von text,
    name text,
    wert text,
    pruefsumme text,
    inhalt text
);
CREATE INDEX IF NOT EXISTS verlauf_app ON public.verlauf (app, art, ersetzt COLLATE "C");
-- The kept apps compressed with lz4 where the server has it (PostgreSQL 14
-- and later, built with it): a save costs less than with the default.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_settings
               WHERE name = 'default_toast_compression' AND 'lz4' = ANY(enumvals)) THEN
        ALTER TABLE public.verlauf ALTER COLUMN inhalt SET COMPRESSION lz4;
    END IF;
END
$$;

-- Every user of the catalogue may connect and see the apps.
DO $$
BEGIN
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO appbewertung_editor, appbewertung_reader',
                   current_database());
END
$$;
GRANT USAGE ON SCHEMA public TO appbewertung_editor, appbewertung_reader;
GRANT SELECT ON public.apps TO appbewertung_editor, appbewertung_reader;
-- ...and their versions and the deleted apps.
GRANT SELECT ON public.verlauf TO appbewertung_editor, appbewertung_reader;

-- Editors write apps. Each app has two tables of its own (werteNNN with its
-- 90 weights and ratings, fragenNNN with its 18 free questions), made when
-- the app is first saved and dropped when it is deleted. The program makes
-- them as the role appbewertung_editor, so that they belong to that role
-- and every editor may change and drop them, whoever made them.
GRANT INSERT, UPDATE, DELETE ON public.apps TO appbewertung_editor;
GRANT INSERT, UPDATE, DELETE ON public.verlauf TO appbewertung_editor;
GRANT CREATE ON SCHEMA public TO appbewertung_editor;

-- Readers may read the tables that editors make from now on...
ALTER DEFAULT PRIVILEGES FOR ROLE appbewertung_editor IN SCHEMA public
    GRANT SELECT ON TABLES TO appbewertung_reader;

-- ...and those already there, for example from a catalogue copied into
-- this database by its owner before this script ran.
DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT tablename FROM pg_tables
             WHERE schemaname = 'public' AND tablename ~ '^(werte|fragen)[0-9]{3}$'
    LOOP
        EXECUTE format('ALTER TABLE public.%I OWNER TO appbewertung_editor', t.tablename);
        EXECUTE format('GRANT SELECT ON public.%I TO appbewertung_reader', t.tablename);
    END LOOP;
END
$$;

COMMIT;

\echo 'The catalogue is set up. Add teachers with add-teacher.sql.'
